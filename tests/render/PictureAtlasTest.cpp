#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderTestUtil.h"
#include "render/Picture.h"
#include "render/PictureAtlas.h"
#include "render/SpriteLibrary.h"

namespace {
// A backend that keeps pages as pixel vectors and counts what it is asked.
struct FakePages final : PictureAtlas::Backend {
  struct Page {
    int size = 0;
    std::vector<uint32_t> pixels;
  };
  std::vector<std::unique_ptr<Page>> pages;
  int uploads = 0;
  int destroyed = 0;
  bool refuse = false;

  const void* CreatePage(int size) override {
    if (refuse) return nullptr;
    pages.push_back(std::make_unique<Page>(Page{size, std::vector<uint32_t>(static_cast<size_t>(size * size), 0u)}));
    return pages.back().get();
  }
  void DestroyPage(const void*) override { ++destroyed; }
  void UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& px) override {
    ++uploads;
    auto* p = static_cast<Page*>(const_cast<void*>(page));
    for (int y = 0; y < where.h; ++y) {
      for (int x = 0; x < where.w; ++x) {
        p->pixels[static_cast<size_t>((where.y + y) * p->size + where.x + x)] = px.pixels[y * px.pitch + x];
      }
    }
  }
  uint32_t At(const PictureAtlas::Entry& e, int x, int y) const {
    const auto* p = static_cast<const Page*>(e.page);
    return p->pixels[static_cast<size_t>((e.rect.y + y) * p->size + e.rect.x + x)];
  }
};

// A square of `side` units, half transparent red on its left half, opaque green on the right.
struct TwoTone final : Picture {
  float side = 1.0f;
  void PaintPicture(Painter& p) const override {
    p.FillRect({0, 0, side * 0.5f, side}, {1, 0, 0, 0.5f});
    p.FillRect({side * 0.5f, 0, side * 0.5f, side}, {0, 1, 0, 1});
  }
};

struct Nothing final : Picture {
  void PaintPicture(Painter&) const override {}
};

const PictureAtlas::Entry* Steady(PictureAtlas& atlas, const Picture& p, float scale) {
  const PictureAtlas::Entry* e = nullptr;
  for (int i = 0; i < PictureAtlas::kSteadyFrames && !e; ++i) {
    atlas.NextFrame();
    e = atlas.Get(p, scale);
  }
  return e;
}
}  // namespace

TEST(PictureAtlas, RastersAPictureOnceItsScaleHoldsThenReusesIt) {
  FakePages pages;
  PictureAtlas atlas(pages, 256, 2);
  TwoTone pic;
  atlas.NextFrame();
  EXPECT_EQ(atlas.Get(pic, 20.0f), nullptr);  // first sight: tessellated
  const PictureAtlas::Entry* e = Steady(atlas, pic, 20.0f);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(pages.uploads, 1);
  // 20 pixels plus a pixel of border each side; the picture's top-left just inside it.
  EXPECT_EQ(e->rect.w, 22);
  EXPECT_EQ(e->rect.h, 22);
  EXPECT_NEAR(e->origin.x, -1.0f / 20.0f, 2e-3f);
  EXPECT_NEAR(e->origin.y, 1.0f + 1.0f / 20.0f, 2e-3f);
  // Straight (non-premultiplied) colours: the half-transparent red keeps full red.
  EXPECT_EQ(pages.At(*e, 5, 10), 0x80FF0000u) << std::hex << pages.At(*e, 5, 10);
  EXPECT_EQ(pages.At(*e, 16, 10), 0xFF00FF00u);
  EXPECT_EQ(pages.At(*e, 0, 0), 0u);  // the border stays transparent
  for (int i = 0; i < 5; ++i) {
    atlas.NextFrame();
    EXPECT_EQ(atlas.Get(pic, 20.0f), e);
  }
  EXPECT_EQ(pages.uploads, 1);
  // A scale within the same step shares the raster; another scale gets its own.
  EXPECT_EQ(atlas.Get(pic, 19.99f), e);
  EXPECT_NE(Steady(atlas, pic, 40.0f), nullptr);
  EXPECT_EQ(pages.uploads, 2);
}

// A camera easing its zoom rests between two scale steps, and parallax copies of a picture sit
// at nearly one scale: one raster serves the next step either side, not two.
TEST(PictureAtlas, TheNeighbouringScaleStepsShareARaster) {
  FakePages pages;
  PictureAtlas atlas(pages, 256, 2);
  TwoTone pic;
  const PictureAtlas::Entry* e = Steady(atlas, pic, 50.0f);
  ASSERT_NE(e, nullptr);
  const float step = std::exp2(1.0f / 256.0f);
  for (int i = 0; i < 2 * PictureAtlas::kSteadyFrames; ++i) {
    atlas.NextFrame();
    EXPECT_EQ(atlas.Get(pic, 50.0f * step), e);
    EXPECT_EQ(atlas.Get(pic, 50.0f / step), e);
  }
  EXPECT_EQ(pages.uploads, 1);
  // Three steps away is another raster.
  EXPECT_NE(Steady(atlas, pic, 50.0f * step * step * step), nullptr);
  EXPECT_EQ(pages.uploads, 2);
}

TEST(PictureAtlas, AScaleThatKeepsChangingIsNeverRastered) {
  FakePages pages;
  PictureAtlas atlas(pages, 256, 2);
  TwoTone pic;
  for (int i = 0; i < 60; ++i) {
    atlas.NextFrame();
    EXPECT_EQ(atlas.Get(pic, 10.0f + static_cast<float>(i)), nullptr);
  }
  EXPECT_EQ(pages.uploads, 0);
  EXPECT_EQ(atlas.pageCount(), 0u);
}

TEST(PictureAtlas, TooLargeEmptyAndRefusedPictures) {
  FakePages pages;
  PictureAtlas atlas(pages, 64, 1);
  TwoTone big;
  EXPECT_EQ(Steady(atlas, big, 100.0f), nullptr);  // larger than a page: stays tessellated
  atlas.NextFrame();
  EXPECT_EQ(atlas.Get(big, 100.0f), nullptr);
  Nothing none;
  const PictureAtlas::Entry* e = Steady(atlas, none, 10.0f);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->empty);
  EXPECT_EQ(pages.uploads, 0);

  FakePages refusing;
  refusing.refuse = true;
  PictureAtlas noTextures(refusing);
  TwoTone pic;
  EXPECT_EQ(Steady(noTextures, pic, 10.0f), nullptr);
  noTextures.NextFrame();
  EXPECT_EQ(noTextures.Get(pic, 10.0f), nullptr);
}

TEST(PictureAtlas, FullPagesAreDroppedAtTheNextFrameAndRefilled) {
  FakePages pages;
  PictureAtlas atlas(pages, 64, 1);
  std::vector<TwoTone> pics(8);
  for (TwoTone& p : pics) p.side = 1.0f;
  // 30×30 rasters (28 pixels and the border): four fit on a 64×64 page.
  int rastered = 0;
  for (int frame = 0; frame < PictureAtlas::kSteadyFrames; ++frame) {
    atlas.NextFrame();
    rastered = 0;
    for (TwoTone& p : pics) rastered += atlas.Get(p, 28.0f) ? 1 : 0;
  }
  EXPECT_EQ(rastered, 4);
  EXPECT_EQ(atlas.pageCount(), 1u);
  // The next frame drops them all; the later pictures get their turn.
  for (int frame = 0; frame < PictureAtlas::kSteadyFrames + 1; ++frame) {
    atlas.NextFrame();
    for (size_t i = 4; i < pics.size(); ++i) atlas.Get(pics[i], 28.0f);
  }
  atlas.NextFrame();
  int later = 0;
  for (size_t i = 4; i < pics.size(); ++i) later += atlas.Get(pics[i], 28.0f) ? 1 : 0;
  EXPECT_EQ(later, 4);
  EXPECT_EQ(atlas.pageCount(), 1u);
  EXPECT_EQ(pages.destroyed, 0);
}

TEST(PictureAtlas, CopiesOfAPictureNeverShareItsRasters) {
  TwoTone a;
  TwoTone b = a;
  TwoTone c;
  c = a;
  EXPECT_NE(a.pictureId(), b.pictureId());
  EXPECT_NE(a.pictureId(), c.pictureId());
}

// Drawn through the renderer: the raster shows what the tessellated shapes showed, tinted,
// moved, rotated and mirrored with the painter's transform.
TEST(PictureAtlasRenderer, RasteredSpritesLookLikeTessellatedOnes) {
  SpriteLibrary lib;
  ASSERT_TRUE(lib.LoadText(R"({"sprites": {"badge": {"size": 2, "box": 20, "shapes": [
      {"type": "circle", "center": [10, 10], "radius": 9, "fill": "#3060C0", "outline": "#102040", "outlineWidth": 1},
      {"type": "rect", "center": [10, 10], "size": [8, 4], "fill": "#FFFFFF", "rotation": 30}]}}})",
                           "badge.json"));
  const Sprite* sprite = lib.Find("badge");
  ASSERT_NE(sprite, nullptr);
  struct Placement {
    Affine2 m;
    Color tint;
  };
  const Placement cases[] = {
      {Affine2::Translation({50.3f, 40.6f}) * Affine2::Scale({10, 10}), Color::white()},
      {Affine2::Translation({50, 40}) * Affine2::Scale({10, 10}), Color{1, 0.5f, 0.5f, 1}},
      {Affine2::TRS({50, 40}, 37.0f, {12, 12}), Color::white()},
      {Affine2::TRS({50, 40}, 0.0f, {-10, 6}), Color::white()},
  };
  for (const Placement& c : cases) {
    HeadlessRenderer r(100, 80);
    Image frames[PictureAtlas::kSteadyFrames + 1];
    for (Image& img : frames) {
      r.BeginFrame();
      r.Clear(Color::white());
      r.PushTransform(c.m);
      sprite->Draw(r, lib, c.tint);
      r.PopTransform();
      r.Flush();
      r.EndFrame();
      ASSERT_TRUE(r.ReadPixels(img));
    }
    EXPECT_EQ(r.stats().pictures, 1u);
    const Image& shapes = frames[0];
    const Image& raster = frames[PictureAtlas::kSteadyFrames];
    int differing = 0;
    int coloured = 0;
    for (int y = 0; y < shapes.height; ++y) {
      for (int x = 0; x < shapes.width; ++x) {
        const Image::Pixel a = shapes.At(x, y);
        const Image::Pixel b = raster.At(x, y);
        coloured += a.r < 200 ? 1 : 0;
        differing += (std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40) ? 1 : 0;
      }
    }
    EXPECT_GT(coloured, 100);
    // Only edge pixels may move, by less than a pixel.
    EXPECT_LT(differing, coloured / 6) << "differing " << differing << " of " << coloured;
  }
}
