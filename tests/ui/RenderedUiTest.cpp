/*
 * Renders whole frames without a window and checks the resulting pixels. Each test adds a
 * RenderSystem with a HeadlessRenderer to the engine, then a PresentationBridge built on that
 * system, and creates a camera with a black background. After one Frame the image is read back and
 * sampled at points worked out from the layout. Pixel y runs downwards, while anchors and
 * positions in the UI run upwards.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "app/PresentationBridge.h"
#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/HeadlessRenderer.h"
#include "render/RenderSystem.h"
#include "render/ShapeRenderer.h"
#include "render/GlyphAtlas.h"
#include "ui/Canvas.h"
#include "ui/UIContext.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

namespace {

// Compares red, green and blue on the 0..255 scale and ignores alpha. The expected channel is
// rounded first: 0.8 becomes 204, so with the default tolerance 194..214 passes.
bool Near(Image::Pixel p, Color c, int tolerance = 10) {
  auto close = [tolerance](int a, float e) {
    const int v = static_cast<int>(e * 255.0f + 0.5f);
    return a >= v - tolerance && a <= v + tolerance;
  };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// The game's frame: the world through the camera, then the canvases on top.
TEST(UiRendered, CanvasesDrawOverTheWorldInTheirPlaces) {
  UiWorld w;
  auto* rs = w.test().engine().AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(1280, 720)));
  // The bridge takes a reference to the render system, so that system has to be added first.
  w.test().engine().AddSystem(std::make_unique<PresentationBridge>(*rs));
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});

  // 1280×720 shows the 1920×1080 reference at 2/3: a jump button anchored at the lower right.
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* jump = w.MakeBox(canvas, "Jump", {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {240, 240});
  const Color green{0.2f, 0.8f, 0.3f, 1};
  jump->GetComponent<UIImage>()->SetColor(green);
  // A world-space price tag at the world origin, 2 units wide.
  GameObject* tag = GameObject::Create("Tag");
  tag->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
  tag->AddComponent<UIRect>()->SetSizeDelta({200, 100});
  tag->transform().SetLocalScale({0.01f, 0.01f, 1});
  const Color red{0.9f, 0.2f, 0.2f, 1};
  auto* tagImage = tag->AddComponent<UIImage>();
  tagImage->SetColor(red);

  w.Frame();
  Image img;
  // Asserted, as is the width, because the samples below mean nothing without an image of the
  // expected size.
  ASSERT_TRUE(rs->renderer()->ReadPixels(img));
  ASSERT_EQ(img.width, 1280);
  // The button covers x 1280-40-160 .. 1240, y (down) 720-40-160 .. 680.
  EXPECT_TRUE(Near(img.At(1160, 600), green));
  // x 1250 lies in the 40-pixel gap between the button's right edge at 1240 and the screen's at
  // 1280. Black here shows that the offset was scaled along with the size.
  EXPECT_TRUE(Near(img.At(1250, 600), {0, 0, 0, 1}));  // the margin
  // The tag is at the centre of the screen.
  EXPECT_TRUE(Near(img.At(640, 360), red));
  // It hits under the finger too, through the main camera.
  EXPECT_EQ(w.ui().Raycast({640, 360}), tag);
  EXPECT_EQ(w.ui().Raycast({1160, 600}), jump);
}

// The bush is put in the Foreground sorting layer and is larger than the tag, so the tag's colour
// at the centre proves that a world canvas is drawn after the sorted shapes.
TEST(UiRendered, WorldCanvasesDrawAboveTheWorldsDrawables) {
  UiWorld w;
  auto* rs = w.test().engine().AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(320, 180)));
  w.test().engine().AddSystem(std::make_unique<PresentationBridge>(*rs));
  GameObject::Create("Main Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
  GameObject* bush = GameObject::Create("Bush");
  auto* shape = bush->AddComponent<ShapeRenderer>();
  shape->SetSize({4, 4});
  const Color green{0.1f, 0.7f, 0.2f, 1};
  shape->SetFillColor(green);
  shape->SetSortingLayerName("Foreground");
  GameObject* tag = GameObject::Create("Tag");
  tag->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
  tag->AddComponent<UIRect>()->SetSizeDelta({200, 100});
  tag->transform().SetLocalScale({0.01f, 0.01f, 1});
  const Color red{0.9f, 0.2f, 0.2f, 1};
  tag->AddComponent<UIImage>()->SetColor(red);
  w.Frame();
  Image img;
  ASSERT_TRUE(rs->renderer()->ReadPixels(img));
  EXPECT_TRUE(Near(img.At(160, 90), red));    // the price tag is on top
  // This point is 20 pixels above the centre. The tag reaches half a unit up and the bush two
  // units, so it hits the bush alone at any scale between 10 and 40 pixels per unit. A changed
  // camera size or image size needs a new sample point.
  EXPECT_TRUE(Near(img.At(160, 70), green));  // the bush shows around it
}

TEST(UiRendered, TextAndIconsShowInTheirRect) {
  // Glyphs need a real font, so the test is skipped rather than failed where none is found.
  if (GlyphAtlas::FindFont(false).empty()) GTEST_SKIP() << "no font on this machine";
  UiWorld w;
  auto* rs = w.test().engine().AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(1280, 720)));
  w.test().engine().AddSystem(std::make_unique<PresentationBridge>(*rs));
  GameObject::Create("Main Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* label = GameObject::Create("Coins", canvas);
  auto* r = label->AddComponent<UIRect>();
  // Anchor and pivot are both the top left corner, so the label starts at pixel (0, 0) and its
  // scaled size gives the bounds directly.
  r->SetAnchors({0, 1}, {0, 1});
  r->SetPivot({0, 1});
  r->SetSizeDelta({600, 120});
  auto* text = label->AddComponent<UIText>();
  text->SetText("1250 <sprite=3>");
  text->SetFontSize(90);
  text->SetAlignment(TextAlignment::MiddleLeft);
  w.Frame();
  Image img;
  ASSERT_TRUE(rs->renderer()->ReadPixels(img));
  // The label spans x 0..400, y (down) 0..80 on this 2/3 screen: white glyphs, a golden coin.
  int white = 0;
  int gold = 0;
  int outside = 0;
  // The scan goes well past the label's 400 by 80 pixels, so that text or icon spilling out to the
  // right or below is counted.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 700; ++x) {
      const Image::Pixel p = img.At(x, y);
      // The blue channel keeps the two classes apart: above 200 is a glyph, below 110 is the coin.
      // Blended edge pixels may fit neither and are not counted.
      const bool lit = p.r > 200 && p.g > 200 && p.b > 200;
      const bool coin = p.r > 200 && p.g > 120 && p.b < 110;
      if ((lit || coin) && (x >= 400 || y >= 80)) ++outside;
      if (lit) ++white;
      if (coin) ++gold;
    }
  }
  // Glyph shapes depend on the installed font, so these are low floors rather than exact counts.
  // Only the spill must be exactly zero.
  EXPECT_GT(white, 200);
  EXPECT_GT(gold, 100);
  EXPECT_EQ(outside, 0);
}

}  // namespace
