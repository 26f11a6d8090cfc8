/*
 * Renders small scenes into a 100 by 100 pixel headless renderer and checks what ends up on screen
 * and in which order. The fixture supplies an engine, a render system and a main camera; tests add
 * squares, overlays or world sources, step one engine frame and then compare pixels, drawn counts
 * or log lines. The camera sits at x = 0, y = 0 and sees 10 world units, so world (x, y) lands on
 * pixel (50 + 10x, 50 + 10y), with y counted from the bottom. The last test leaves the fixture
 * aside and runs an engine to which it adds no render system.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "RenderTestUtil.h"
#include "core/LayerMask.h"
#include "render/Camera.h"
#include "render/LineRenderer.h"
#include "render/RenderSystem.h"
#include "render/ShapeRenderer.h"
#include "render/SortingLayers.h"

namespace {
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// GoogleTest builds a new fixture for each test, so an overlay, a resize or a culling mask set in
// one test does not reach the next through these members.
class RenderSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The next line hands ownership to the render system, which the engine keeps. This raw pointer
    // is for reading pixels and resizing, and must not be deleted here.
    headless = new HeadlessRenderer(100, 100);
    rs = te.engine().AddSystem(std::make_unique<RenderSystem>(std::unique_ptr<Renderer>(headless)));
    GameObject* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // 10 pixels per world unit
    camera->SetBackgroundColor(Color::white());
  }

  // The square is centred on `at`: size 4 at the origin spans -2 to 2, which is pixels 30 to 70.
  // The order of calls matters too, because it is the order of enabling, the last tie-break in
  // sorting.
  ShapeRenderer* Square(const char* name, Vector2 at, float size, Color color, int order = 0,
                        const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* s = go->AddComponent<ShapeRenderer>();
    s->SetSize({size, size});
    s->SetFillColor(color);
    s->SetOrderInLayer(order);
    s->SetSortingLayerName(layer);
    return s;
  }

  // Steps a whole engine frame, so each call also runs overlays and world sources once more. Tests
  // that count calls or log lines depend on how often they call it.
  Image Render() {
    te.Frame();
    Image img;
    EXPECT_TRUE(headless->ReadPixels(img));
    return img;
  }

  RenderTestEngine te;
  HeadlessRenderer* headless = nullptr;
  RenderSystem* rs = nullptr;
  Camera* camera = nullptr;
};
}  // namespace

TEST_F(RenderSystemTest, TheCameraBackgroundFillsTheFrame) {
  camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
  const Image img = Render();
  // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. Two opposite corners are read to show that the
  // fill reaches the whole image.
  EXPECT_TRUE(Near(img.At(0, 0), 51, 102, 153, 2));
  EXPECT_TRUE(Near(img.At(99, 99), 51, 102, 153, 2));
}

// Sorting: layer first, then order in layer, then z (farther first), then the order enabled.
TEST_F(RenderSystemTest, LaterOrderDrawsOnTop) {
  // Red is created first, so the order of enabling alone would leave green on top; red can win
  // only through its higher order.
  Square("Red", {0, 0}, 4, kRed, 1);
  Square("Green", {0, 0}, 4, kGreen, 0);
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 0, 0));
}

TEST_F(RenderSystemTest, SortingLayersBeatOrderAndDepthBreaksTies) {
  // Both the order values and the order of creation favour the red square here, so a blue pixel
  // can come only from the sorting layer.
  Square("Front", {0, 0}, 4, kBlue, -100, "Foreground");
  Square("Back", {0, 0}, 4, kRed, 100, "Background");
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 0, 0, 255));

  // At (3, 3) a square of size 1 covers pixels 75 to 85, clear of the two large squares, which end
  // at 70.
  ShapeRenderer* a = Square("A", {3, 3}, 1, kRed, 5);
  ShapeRenderer* b = Square("B", {3, 3}, 1, kGreen, 5);
  // Same layer and order: the later enabled draws on top...
  EXPECT_TRUE(Near(PixelUp(Render(), 80, 80), 0, 255, 0));
  // ...unless it is farther away (larger z).
  b->transform().SetPosition({3, 3, 1});
  // The camera is at z = -10, so b is now 11 units away and a is 10; the nearer one is drawn last.
  EXPECT_TRUE(Near(PixelUp(Render(), 80, 80), 255, 0, 0));
  // Re-enabling puts a drawable at the end of the submission order.
  b->transform().SetPosition({3, 3, 0});
  // With b back at z = 0 everything but the order of enabling is tied again. Switching a off and
  // on, with no frame between, is enough to move it behind b in that order and so on top.
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_TRUE(Near(PixelUp(Render(), 80, 80), 255, 0, 0));
}

TEST_F(RenderSystemTest, UnknownSortingLayerDrawsAsDefaultAndIsLoggedOnce) {
  // Capturing starts before the squares exist, so a message is caught whether it comes from
  // setting the layer name or from drawing.
  LogCapture capture;
  Square("Odd", {0, 0}, 4, kRed, 0, "Sky");
  Square("Normal", {0, 0}, 4, kGreen, 1, "Default");
  const Image img = Render();
  // Gives a message that is repeated every frame the chance to show up a second time.
  Render();
  const std::string log = Joined(capture);
  EXPECT_TRUE(Near(PixelUp(img, 50, 50), 0, 255, 0));
  EXPECT_NE(log.find("\"Sky\""), std::string::npos);
  // The first and last match being the same place means there is exactly one; the check above
  // rules out that both are npos.
  EXPECT_EQ(log.find("\"Sky\""), log.rfind("\"Sky\""));
}

TEST_F(RenderSystemTest, DisabledAndInactiveDrawablesAreNotDrawn) {
  ShapeRenderer* s = Square("Red", {0, 0}, 4, kRed);
  s->SetEnabled(false);
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 255, 255));
  s->SetEnabled(true);
  s->gameObject().SetActive(false);
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 255, 255));
  s->gameObject().SetActive(true);
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 0, 0));
  GameObject::Destroy(&s->gameObject());
  // Lets the destruction go through in a frame of its own before the one whose pixels are checked.
  // The component is not touched after this.
  te.Frame();
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 255, 255));
}

TEST_F(RenderSystemTest, OffViewDrawablesAreSkipped) {
  Square("Here", {0, 0}, 1, kRed);
  Square("Far", {100, 0}, 1, kRed);
  // The view ends at x = 5 and this square spans 4.9 to 5.9, so a sliver is visible and it must
  // count as drawn, not culled.
  Square("Edge", {5.4f, 0}, 1, kRed);  // half inside the right edge
  Render();
  EXPECT_EQ(rs->lastDrawnCount(), 2u);
  EXPECT_EQ(rs->lastCulledCount(), 1u);
}

TEST_F(RenderSystemTest, ChildrenFollowTheirParentsTransform) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({2, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  ShapeRenderer* child = Square("Child", {0, 0}, 1, kRed);
  child->gameObject().SetParent(parent, false);
  // Set after parenting, so it is read in the parent's space: the scale makes (1, 0) into (2, 0),
  // the quarter turn makes that (0, 2), and the parent's position moves it to (2, 2).
  child->transform().SetLocalPosition({1, 0, 0});  // turned 90°: lands at (2, 2) in the world
  const Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 70, 70), 255, 0, 0));
  // This is world y = 1, the lower edge of a square spanning 1 to 3. Without the parent's scale it
  // would start at 1.5, or pixel 65.
  EXPECT_TRUE(Near(PixelUp(img, 70, 60), 255, 0, 0));  // 2 units wide after the scale
  EXPECT_TRUE(Near(PixelUp(img, 70, 50), 255, 255, 255));
}

TEST_F(RenderSystemTest, CullingMaskAndCameraDepth) {
  ShapeRenderer* ui = Square("UiThing", {0, 0}, 4, kBlue);
  ui->gameObject().SetLayer(5);
  camera->SetCullingMask(~LayerMask::Bit(5));
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 255, 255));
  // A second camera, drawn after (higher depth) without clearing, shows only that layer.
  GameObject* go = GameObject::Create("UiCam");
  go->transform().SetPosition({0, 0, -10});
  auto* uiCam = go->AddComponent<Camera>();
  uiCam->SetDepth(1);
  uiCam->SetCullingMask(LayerMask::Bit(5));
  // Clearing here would wipe what the first camera has drawn, and the red pixel checked below
  // would be lost.
  uiCam->SetClearBackground(false);
  // Enabled after the blue square at the same order, so it would cover blue if one camera drew
  // both. Blue in the centre shows that the second camera's pass came later.
  Square("World", {0, 0}, 8, kRed);
  const Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 50, 50), 0, 0, 255));
  EXPECT_TRUE(Near(PixelUp(img, 15, 15), 255, 0, 0));
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldInTheirOrder) {
  Square("World", {0, 0}, 10, kRed, 1000, "UI");
  std::vector<int> calls;
  rs->AddOverlay(
      [&](Renderer& r) {
        calls.push_back(2);
        r.FillRect({0, 0, 50, 100}, kBlue);
      },
      10);
  // Added second but with the lower order, so it must run first and leave its green under the blue
  // half.
  const int first = rs->AddOverlay(
      [&](Renderer& r) {
        calls.push_back(1);
        // Screen view by default: pixels from the bottom-left.
        EXPECT_EQ(r.view().kind(), View::Kind::Screen);
        r.FillRect({0, 0, 100, 100}, kGreen);
      },
      0);
  Image img = Render();
  // Has to be checked before the next Render, which appends to the list again.
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Near(PixelUp(img, 25, 50), 0, 0, 255));
  EXPECT_TRUE(Near(PixelUp(img, 75, 50), 0, 255, 0));
  rs->RemoveOverlay(first);
  img = Render();
  // Sampled in the right half because the blue overlay is still there and covers the left. The
  // world square shows through again.
  EXPECT_TRUE(Near(PixelUp(img, 75, 50), 255, 0, 0));
}

TEST_F(RenderSystemTest, WorldSourcesSortWithTheDrawables) {
  Square("Middle", {0, 0}, 4, kGreen, 5);
  int calls = 0;
  // The source runs once for the single camera and sets a sort key before each shape, so its two
  // rectangles can end up on either side of the green square at order 5.
  const int id = rs->AddWorldSource([&](Renderer& r, const Camera& cam) {
    ++calls;
    EXPECT_EQ(&cam, camera);
    EXPECT_EQ(r.view().kind(), View::Kind::World);
    r.SetSortKey(SortingLayers::IndexOf("Default"), 4);  // under the green square
    r.FillRect(Rect::FromCenter({0, 0}, {6, 6}), kRed);
    r.SetSortKey(SortingLayers::IndexOf("Default"), 6);  // over it
    r.FillRect(Rect::FromCenter({0, 0}, {1, 1}), kBlue);
  });
  const Image img = Render();
  EXPECT_EQ(calls, 1);
  // Blue spans pixels 45 to 55, green 30 to 70 and red 20 to 80, so heights 50, 65 and 78 each hit
  // a different one.
  EXPECT_TRUE(Near(PixelUp(img, 50, 50), 0, 0, 255));
  EXPECT_TRUE(Near(PixelUp(img, 50, 65), 0, 255, 0));
  EXPECT_TRUE(Near(PixelUp(img, 50, 78), 255, 0, 0));
  rs->RemoveWorldSource(id);
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 78), 255, 255, 255));
}

TEST_F(RenderSystemTest, CanvasViewScalesAReferenceResolution) {
  headless->Resize(200, 90);  // 20:9
  rs->AddOverlay([](Renderer& r) {
    // A 1920×1080 canvas matched on height: 1080 canvas units span the 90 pixels.
    r.SetView(View::Canvas(r.outputSize(), {1920, 1080}, 1.0f));
    // 1080 units over 90 pixels is 12 units a pixel, so the 200 pixels of width show 2400 units,
    // more than the 1920 of the reference.
    const Rect visible = r.view().visibleUnits();
    EXPECT_NEAR(visible.height, 1080.0f, 0.01f);
    EXPECT_NEAR(visible.width, 2400.0f, 0.01f);
    r.FillRect({0, 0, 240, 120}, kRed);  // 20×10 pixels at the bottom-left corner
  });
  const Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 18, 8), 255, 0, 0));
  EXPECT_TRUE(Near(PixelUp(img, 22, 8), 255, 255, 255));
}

TEST_F(RenderSystemTest, TextIsDrawnAndMeasured) {
  Vector2 measured;
  rs->AddOverlay([&](Renderer& r) {
    r.DrawText("WWW", {50, 50}, 20, Color::black(), TextAlign::Center, true);
    measured = r.MeasureText("WWW", 20, true);
  });
  const Image img = Render();
  int dark = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) dark += img.At(x, y).r < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 60);
  EXPECT_GT(measured.x, 30.0f);
  EXPECT_LT(measured.x, 80.0f);
  EXPECT_FLOAT_EQ(measured.y, 20.0f);
  // Centred: ink on both sides of the anchor, none far out.
  EXPECT_TRUE(Near(PixelUp(img, 5, 50), 255, 255, 255));
  EXPECT_TRUE(Near(PixelUp(img, 95, 50), 255, 255, 255));
  // Twice the size in a view twice as coarse measures the same in units.
  rs->AddOverlay([&](Renderer& r) {
    r.PushTransform(Affine2::Scale({2, 2}));
    // Size 10 under a scale of 2 covers as many pixels as size 20 without it, so the width in
    // units is half. The tolerance leaves room for rounding.
    const Vector2 half = r.MeasureText("WWW", 10, true);
    EXPECT_NEAR(half.x, measured.x * 0.5f, 1.5f);
    r.PopTransform();
    // Sizes far above the rasterised limit (a world-space canvas scaled by 0.01 measures
    // in units of hundreds of pixels) still grow linearly with the size.
    const Vector2 big = r.MeasureText("WWW", 2000, true);
    const Vector2 bigger = r.MeasureText("WWW", 4000, true);
    // 2000 is 100 times 20: if the small text measured 50 wide, this one must lie between 4500 and
    // 5500.
    EXPECT_NEAR(big.x, measured.x * 100.0f, measured.x * 100.0f * 0.1f);
    EXPECT_NEAR(bigger.x, big.x * 2.0f, big.x * 0.05f);
  });
  // The checks inside the second overlay run only when a frame is drawn, so this call is needed
  // even though its image is dropped.
  Render();
}

TEST_F(RenderSystemTest, ShapesAndLinesFromSceneData) {
  // The scene brings its own main camera with the same position and size, so the pixel mapping
  // stays as in the fixture.
  ASSERT_TRUE(te.Load(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFFFFF"}]},
    {"name": "Ball", "position": [-2, 0], "components": [
      {"type": "ShapeRenderer", "shape": "Circle", "radius": 1, "fillColor": "#FF0000",
       "outlineColor": "#000000", "outlineWidth": 0.2}]},
    {"name": "Rope", "components": [
      {"type": "LineRenderer", "positions": [[2, -4], [2, 4]], "width": 0.4, "color": "#0000FF",
       "useWorldSpace": true}]}]})"));
  const Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 30, 50), 255, 0, 0));
  // The ball's centre is at pixel (30, 50) and its radius is 10 pixels, so its top edge is at 60.
  EXPECT_TRUE(Near(PixelUp(img, 30, 60), 0, 0, 0));  // the outline on the circle's edge
  EXPECT_TRUE(Near(PixelUp(img, 70, 50), 0, 0, 255));
  // The rope runs from pixel 10 up to 90, so 5 is below its end.
  EXPECT_TRUE(Near(PixelUp(img, 70, 5), 255, 255, 255));
}

TEST_F(RenderSystemTest, ScreenshotWritesAPngThatLoadsBack) {
  Square("Red", {0, 0}, 4, kRed);
  Render();
  const std::string path = (std::filesystem::temp_directory_path() / "stickrun_render_test.png").string();
  // Removes a file left by an earlier run, which could otherwise be loaded in place of this
  // screenshot.
  std::remove(path.c_str());
  ASSERT_TRUE(headless->SaveScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 100);
  EXPECT_EQ(loaded->h, 100);
  // The loader may pick another pixel layout; RGBA32 fixes the bytes as red, green, blue, alpha on
  // any byte order, which the indexing below needs.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  // Rows are stepped by pitch, as a surface may pad them beyond 4 bytes a pixel.
  const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 50 * rgba->pitch + 50 * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  const uint8_t* q = static_cast<const uint8_t*>(rgba->pixels) + 2 * rgba->pitch + 2 * 4;
  // Red and white both have a full red channel, so green is what tells the background from the
  // square.
  EXPECT_EQ(q[1], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::remove(path.c_str());
  // An unwritable place fails without crashing.
  LogCapture capture;
  EXPECT_FALSE(headless->SaveScreenshot("/nonexistent-dir/x.png"));
}

// Creates and destroys 1000 drawables in 50 rounds, with no render system added that could tidy
// the registry while drawing.
TEST(DrawableRegistry, StaysSmallWithoutARenderSystem) {
  RenderTestEngine te;
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 20; ++i) GameObject::Create("Spark")->AddComponent<ShapeRenderer>();
    te.Frame();
    // The sparks were given no tag, so they are found under the default one.
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Untagged")) GameObject::Destroy(g);
    te.Frame();
  }
  GameObject::Create("Last")->AddComponent<ShapeRenderer>();
  // One drawable is still alive here. The bound leaves room for some entries of destroyed ones,
  // but not for all 1000.
  EXPECT_LT(Drawable::Registered().size(), 200u);
}
