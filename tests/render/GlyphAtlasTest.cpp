/*
 * Compares text assembled from cached glyph pictures with what SDL_ttf rasterises for the whole
 * line, and checks how the cache fills, shares and drops its pages. FakePages plays the graphics
 * backend: the atlas uploads glyph pixels to it, and Compose() reads them back through the page
 * pointers in a line's glyphs. The last test goes through HeadlessRenderer instead. Fonts come
 * from the machine, so the tests skip themselves where none is found.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "render/GlyphAtlas.h"

namespace {
// Pages kept as pixel vectors.
struct FakePages final : PictureAtlas::Backend {
  struct Page {
    int size = 0;
    std::vector<uint32_t> pixels;
  };
  // Each page is allocated on its own, because its address is the handle given to the atlas and
  // has to stay put when the vector grows.
  std::vector<std::unique_ptr<Page>> pages;
  int uploads = 0;
  const void* CreatePage(int size) override {
    pages.push_back(std::make_unique<Page>(Page{size, std::vector<uint32_t>(static_cast<size_t>(size * size), 0u)}));
    return pages.back().get();
  }
  // Pages stay allocated until FakePages itself goes, so a page pointer can still be read after
  // the atlas has given the page up.
  void DestroyPage(const void*) override {}
  void UploadToPage(const void* page, const PixelRect& where, const PixelBuffer& px) override {
    ++uploads;
    auto* p = static_cast<Page*>(const_cast<void*>(page));
    for (int y = 0; y < where.h; ++y) {
      for (int x = 0; x < where.w; ++x) {
        // px.pitch counts pixels per row, unlike an SDL surface's pitch, which counts bytes.
        p->pixels[static_cast<size_t>((where.y + y) * p->size + where.x + x)] = px.pixels[y * px.pitch + x];
      }
    }
  }
};

// The line's alpha as the glyphs compose it (the larger alpha where glyphs overlap).
std::vector<uint8_t> Compose(const GlyphAtlas::Line& line) {
  std::vector<uint8_t> alpha(static_cast<size_t>(line.width * line.height), 0);
  for (const GlyphAtlas::Placed& g : line.glyphs) {
    const auto* page = static_cast<const FakePages::Page*>(g.page);
    for (int y = 0; y < g.rect.h; ++y) {
      for (int x = 0; x < g.rect.w; ++x) {
        const int lx = g.x + x;
        const int ly = g.y + y;
        // A glyph's rectangle is allowed to reach past the line's edges; those pixels are clipped.
        if (lx < 0 || ly < 0 || lx >= line.width || ly >= line.height) continue;
        // The top byte of the 32-bit pixel is its alpha.
        const uint8_t a = static_cast<uint8_t>(
            page->pixels[static_cast<size_t>((g.rect.y + y) * page->size + g.rect.x + x)] >> 24);
        uint8_t& d = alpha[static_cast<size_t>(ly * line.width + lx)];
        d = std::max(d, a);
      }
    }
  }
  return alpha;
}

struct Ttf {
  TTF_Font* font = nullptr;
  explicit Ttf(const std::string& path) {
    // If the library or the font fails to open, font stays null, and the test asserts on that
    // before using it.
    if (TTF_Init() == 0) font = TTF_OpenFont(path.c_str(), 100);
  }
  ~Ttf() {
    // A font has to be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }
};
}  // namespace

// Lines drawn from glyphs show the pixels, and measure the width, of SDL_ttf's whole-line
// rasters at the same line height (what the renderer drew before the atlas).
TEST(GlyphAtlas, LinesMatchWholeLineRastersPixelForPixel) {
  for (bool bold : {false, true}) {
    const std::string path = GlyphAtlas::FindFont(bold);
    if (path.empty()) GTEST_SKIP() << "no font on this machine";
    Ttf ttf(path);
    ASSERT_NE(ttf.font, nullptr);
    // Line height per point of font size, measured at 100 points to keep the rounding error small.
    // If the font were 117 pixels tall there, this would be 1.17, and a line of 36 pixels would
    // need 36 / 1.17 = 30.8, rounded to 31 points.
    const float heightPerPoint = static_cast<float>(TTF_FontHeight(ttf.font)) / 100.0f;
    // Declared before the atlas, which refers to it, so that it is destroyed after it.
    FakePages pages;
    GlyphAtlas atlas(pages);
    const char* texts[] = {"Loading...",  "STICKRUN",        "1250", "AVAWAY To, fi Tj", "Level 6  ",
                           "jg ÅÉü 100%", "Spin the wheel:", " "};
    for (int px : {9, 14, 21, 36, 60, 117}) {
      const int pt = std::max(1, static_cast<int>(std::lround(static_cast<float>(px) / heightPerPoint)));
      TTF_SetFontSize(ttf.font, pt);
      for (const char* text : texts) {
        SCOPED_TRACE(std::string(text) + " at " + std::to_string(px) + (bold ? " bold" : ""));
        int tw = 0;
        int th = 0;
        ASSERT_EQ(TTF_SizeUTF8(ttf.font, text, &tw, &th), 0);
        int w = 0;
        ASSERT_TRUE(atlas.Measure(text, px, bold, w));
        EXPECT_EQ(w, tw);
        const GlyphAtlas::Line* line = atlas.Get(text, px, bold);
        ASSERT_NE(line, nullptr);
        SDL_Surface* raw = TTF_RenderUTF8_Blended(ttf.font, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(raw, nullptr);
        // Brings the reference to ARGB8888 whatever format the raster came in, so that its alpha
        // sits in the top byte too.
        SDL_Surface* ref = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(line->width, ref->w);
        EXPECT_EQ(line->height, ref->h);
        EXPECT_EQ(line->scale, 1.0f);
        const std::vector<uint8_t> alpha = Compose(*line);
        int differing = 0;
        // A size mismatch above doesn't stop the test, so the loops stay within the smaller of the
        // two pictures.
        for (int y = 0; y < std::min(ref->h, line->height); ++y) {
          const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(ref->pixels) +
                                                              y * ref->pitch);
          for (int x = 0; x < std::min(ref->w, line->width); ++x) {
            const int a = static_cast<int>(row[x] >> 24);
            // A pixel counts as different only when its alpha is off by more than 8 of 255, and
            // two such pixels per line are tolerated.
            differing += std::abs(a - alpha[static_cast<size_t>(y * line->width + x)]) > 8 ? 1 : 0;
          }
        }
        SDL_FreeSurface(ref);
        EXPECT_LE(differing, 2);
      }
    }
  }
}

TEST(GlyphAtlas, GlyphsAreRasterisedOnceAndSharedByLines) {
  if (GlyphAtlas::FindFont(true).empty()) GTEST_SKIP() << "no font on this machine";
  FakePages pages;
  GlyphAtlas atlas(pages);
  ASSERT_NE(atlas.Get("100", 40, true), nullptr);
  const int first = pages.uploads;
  EXPECT_EQ(first, 2);  // '1' and '0'
  atlas.NextFrame();
  ASSERT_NE(atlas.Get("1010", 40, true), nullptr);
  ASSERT_NE(atlas.Get("100", 40, true), nullptr);
  // Both texts use only '1' and '0' at the same height and weight, so a new line costs no upload.
  EXPECT_EQ(pages.uploads, first);
  // Another height or weight has its own glyphs.
  ASSERT_NE(atlas.Get("100", 41, true), nullptr);
  ASSERT_NE(atlas.Get("100", 40, false), nullptr);
  // Two glyphs for height 41 and two for the regular weight at 40.
  EXPECT_EQ(pages.uploads, first + 4);
  EXPECT_EQ(atlas.pageCount(), 1u);
}

TEST(GlyphAtlas, FullPagesAreDroppedAtTheNextFrameAndRefilled) {
  if (GlyphAtlas::FindFont(true).empty()) GTEST_SKIP() << "no font on this machine";
  FakePages pages;
  // Pages of 96 pixels, and at most one of them, so the atlas runs full within a single line.
  GlyphAtlas atlas(pages, 96, 1);
  // Capitals about 37 pixels tall with their border: a few fit on one 96×96 page, the rest
  // wait for the drop.
  const GlyphAtlas::Line* line = atlas.Get("ABCDEFGH", 48, true);
  ASSERT_NE(line, nullptr);
  const size_t drawn = line->glyphs.size();
  EXPECT_GT(drawn, 0u);
  // Glyphs that find no room are left out of the line, and Get() still returns it.
  EXPECT_LT(drawn, 8u);
  atlas.NextFrame();
  line = atlas.Get("EFGH", 48, true);
  ASSERT_NE(line, nullptr);
  // With the page emptied, all four letters find room on the one page still allowed.
  EXPECT_EQ(line->glyphs.size(), 4u);
  EXPECT_EQ(atlas.pageCount(), 1u);
}

TEST(GlyphAtlas, TallLinesAreRasterisedAtTheLargestHeightAndScaled) {
  if (GlyphAtlas::FindFont(true).empty()) GTEST_SKIP() << "no font on this machine";
  FakePages pages;
  GlyphAtlas atlas(pages);
  const GlyphAtlas::Line* line = atlas.Get("Wo", GlyphAtlas::kMaxRasterHeight * 2, true);
  ASSERT_NE(line, nullptr);
  // Asked for twice the limit, the atlas rasterises at the limit and leaves a factor of 2 to
  // whoever draws the line.
  EXPECT_FLOAT_EQ(line->scale, 2.0f);
  EXPECT_LE(line->height, GlyphAtlas::kMaxRasterHeight + 2);
  int w = 0;
  ASSERT_TRUE(atlas.Measure("Wo", GlyphAtlas::kMaxRasterHeight * 2, true, w));
  // Measure() answers for the requested height, while line->width is in raster pixels and must be
  // multiplied by the scale; the 8 pixels of slack cover rounding.
  EXPECT_NEAR(static_cast<float>(w), static_cast<float>(line->width) * line->scale, 8.0f);
}

TEST(GlyphAtlas, BadTextDrawsWithoutHarm) {
  if (GlyphAtlas::FindFont(false).empty()) GTEST_SKIP() << "no font on this machine";
  FakePages pages;
  GlyphAtlas atlas(pages);
  // Explicit lengths keep the zero byte inside the second string. The first holds bytes that are
  // never valid in UTF-8 and a lead byte with nothing after it, the third a three-byte sequence
  // cut short, the last a very long line.
  const std::string bad[] = {std::string("\xff\xfe\xc3", 3), std::string("a\0b", 3), std::string("\xe2\x82", 2),
                             std::string(3000, 'x')};
  for (const std::string& s : bad) {
    // Starts at -1 so that the check below proves a width was written.
    int w = -1;
    EXPECT_TRUE(atlas.Measure(s, 20, false, w));
    EXPECT_GE(w, 0);
    // The result is not checked, null included; what matters is that the call returns.
    atlas.Get(s, 20, false);
    atlas.NextFrame();
  }
  EXPECT_EQ(atlas.Get("", 20, false), nullptr);
  EXPECT_EQ(atlas.Get("x", 0, false), nullptr);
  int w = 0;
  EXPECT_FALSE(atlas.Measure("x", -3, false, w));
}

// Through the renderer: text lands on whole pixels with the colour it was given.
TEST(GlyphAtlasRenderer, HeadlessTextIsTintedGlyphs) {
  if (GlyphAtlas::FindFont(true).empty()) GTEST_SKIP() << "no font on this machine";
  HeadlessRenderer r(200, 60);
  r.BeginFrame();
  r.Clear(Color::black());
  r.DrawText("HH", {10.3f, 30.6f}, 40.0f, Color{1, 0, 0, 1}, TextAlign::Left, true);
  r.Flush();
  r.EndFrame();
  Image img;
  ASSERT_TRUE(r.ReadPixels(img));
  int red = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const Image::Pixel p = img.At(x, y);
      red += Near(p, 255, 0, 0) ? 1 : 0;
      // A red tint on black leaves green near 0, so glyph pixels drawn in untinted white would
      // fail here.
      EXPECT_LE(p.g, 8) << x << "," << y;
    }
  }
  EXPECT_GT(red, 300);
  EXPECT_EQ(r.stats().texts, 1u);
  ASSERT_NE(r.glyphAtlas(), nullptr);
  // Both letters share one cached glyph.
  EXPECT_EQ(r.glyphAtlas()->glyphCount(), 1u);
}
