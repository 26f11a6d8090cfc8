/*
 * Checks where UI rectangles end up, from canvas scaling through anchors, pivots and transforms to
 * pixels or world units. The canvas derives its scale factor and size from the screen size in
 * UIContext, and ScreenRect gives a box's place in pixels. Canvas units have y up and pixels have
 * y down, so expected positions are often the screen height minus a canvas height. Tests that set
 * no screen size count on 1920×1080, where one unit is one pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestKit.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/UIContext.h"
#include "ui/UIRect.h"

namespace {

struct ScaleCase {
  const char* name;
  Vector2 screen;
  // 0 follows the width, 1 the height, and values between blend the two.
  float match;
  float scale;
  Vector2 canvasSize;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FitsTheReferenceResolutionToTheWindow) {
  const ScaleCase& c = GetParam();
  UiWorld w;
  UIContext::SetScreenSize(c.screen);
  auto* canvas = w.MakeCanvas("Canvas")->GetComponent<Canvas>();
  canvas->SetMatchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  // The canvas size is the screen divided by the scale: 2960×1440 at 4/3 gives 2220×1080.
  EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.05f);
}

// Ratios are taken against 1920×1080. At 2400×1080 the width gives 2400 / 1920 = 1.25, so matching
// the width leaves 1080 / 1.25 = 864 units of height.
const ScaleCase kScales[] = {
    {"Reference", {1920, 1080}, 1.0f, 1.0f, {1920, 1080}},
    {"Wide20by9KeepsHeight", {2400, 1080}, 1.0f, 1.0f, {2400, 1080}},
    {"Small16by9", {1280, 720}, 1.0f, 2.0f / 3.0f, {1920, 1080}},
    {"Phone19p5by9", {2340, 1080}, 1.0f, 1.0f, {2340, 1080}},
    {"Tall18p5by9HiDpi", {2960, 1440}, 1.0f, 4.0f / 3.0f, {2220, 1080}},
    {"MatchWidth20by9", {2400, 1080}, 0.0f, 1.25f, {1920, 864}},
    // Halfway in log space: sqrt(1.25 × 1).
    {"MatchBlend20by9", {2400, 1080}, 0.5f, 1.118034f, {2146.6563f, 965.9938f}},
};

INSTANTIATE_TEST_SUITE_P(Ui, CanvasScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
  const char* name;
  Vector2 screen;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeControls : public ::testing::TestWithParam<EdgeCase> {};

// The in-game controls: move buttons at the lower left, jump at the lower right, pause at the
// upper right, a panel in the middle, a curtain over everything.
TEST_P(EdgeControls, StayAtTheirEdgesAndInsideTheScreen) {
  const EdgeCase& c = GetParam();
  UiWorld w;
  UIContext::SetScreenSize(c.screen);
  GameObject* canvas = w.MakeCanvas("Canvas");
  // Turns the canvas units below into pixels: at 1280×720 it is 2/3, so a margin of 60 units is 40
  // pixels.
  const float s = canvas->GetComponent<Canvas>()->scaleFactor();
  GameObject* left = w.MakeBox(canvas, "Left", {0, 0}, {0, 0}, {0, 0}, {60, 60}, {220, 220});
  // Anchors and pivot name the same corner, so the offset runs from the screen's corner to the
  // button's. It is negative where it leads back into the screen.
  GameObject* jump = w.MakeBox(canvas, "Jump", {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {260, 260});
  GameObject* pause = w.MakeBox(canvas, "Pause", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {120, 120});
  GameObject* panel = w.MakeBox(canvas, "Panel", {0, 0}, {1200, 800});
  // Anchors from 0 to 1 tie the size to the parent, and a size delta of zero then means exactly as
  // large.
  GameObject* curtain = w.MakeBox(canvas, "Curtain", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  const Rect screen{0, 0, c.screen.x, c.screen.y};
  for (GameObject* g : {left, jump, pause, panel}) {
    const Rect r = ScreenRect(*g);
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << g->name() << " leaves the screen";
  }
  const Rect l = ScreenRect(*left);
  EXPECT_NEAR(l.x, 60 * s, 0.01f);
  EXPECT_NEAR(c.screen.y - l.max().y, 60 * s, 0.01f);  // pixels have y down
  EXPECT_NEAR(l.width, 220 * s, 0.01f);
  const Rect j = ScreenRect(*jump);
  EXPECT_NEAR(c.screen.x - j.max().x, 60 * s, 0.01f);
  EXPECT_NEAR(c.screen.y - j.max().y, 60 * s, 0.01f);
  const Rect p = ScreenRect(*pause);
  EXPECT_NEAR(c.screen.x - p.max().x, 40 * s, 0.01f);
  EXPECT_NEAR(p.y, 40 * s, 0.01f);
  const Rect m = ScreenRect(*panel);
  EXPECT_NEAR(m.center().x, c.screen.x * 0.5f, 0.01f);
  EXPECT_NEAR(m.center().y, c.screen.y * 0.5f, 0.01f);
  const Rect full = ScreenRect(*curtain);
  EXPECT_NEAR(full.width, c.screen.x, 0.01f);
  EXPECT_NEAR(full.height, c.screen.y, 0.01f);

  // A finger on the jump button, near its outer corner, presses it.
  curtain->SetActive(false);
  int jumps = 0;
  jump->AddComponent<Button>()->onClick().AddListener([&] { ++jumps; });
  // At 1280×720 the button's outer corner is at (1240, 680), so this tap at (1235, 675) hits and
  // the last one at (1245, 685) misses.
  const Vector2 nearCorner{c.screen.x - 60 * s - 5, c.screen.y - 60 * s - 5};
  w.Tap(nearCorner);
  w.Tap(ScreenCenter(*jump));
  w.Tap({c.screen.x - 60 * s + 5, c.screen.y - 60 * s + 5});  // just outside: in the margin
  EXPECT_EQ(jumps, 2);
}

const EdgeCase kScreens[] = {
    {"Landscape16by9", {1920, 1080}},
    {"Landscape20by9", {2400, 1080}},
    {"Small16by9", {1280, 720}},
    {"HiDpi20by9", {3200, 1440}},
};

INSTANTIATE_TEST_SUITE_P(Ui, EdgeControls, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiLayout, ChildrenAreLaidOutInsideTheirParent) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  // A 400×200 panel whose lower-left corner is at canvas (100, 100).
  GameObject* panel = w.MakeBox(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
  // Stretched inside it with a 10-unit margin on every side.
  GameObject* inset = w.MakeBox(panel, "Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  // Pinned to the panel's upper-right corner.
  GameObject* badge = w.MakeBox(panel, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {40, 40});

  // The negative size delta shrinks the stretched box: 400 - 20 = 380 wide and 200 - 20 = 180
  // high. It stays centred, so it starts at 100 + 10 = 110.
  const Rect i = ScreenRect(*inset);
  EXPECT_FLOAT_EQ(i.x, 110);
  EXPECT_FLOAT_EQ(i.width, 380);
  EXPECT_FLOAT_EQ(i.height, 180);
  EXPECT_FLOAT_EQ(i.max().y, 1080 - 110);
  // In canvas units the panel's corner is at (100 + 400, 100 + 200) = (500, 300).
  EXPECT_EQ(ScreenCenter(*badge), (Vector2{500, 1080 - 300}));
}

TEST(UiLayout, TransformScalesAboutThePivotAndMovesChildrenAlong) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* button = w.MakeBox(canvas, "Button", {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {200, 100});
  GameObject* icon = w.MakeBox(button, "Icon", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
  // The icon's centre sits on the button's right edge, 100 units from the pivot, so the scale
  // moves it to 110 and widens it from 20 to 22.
  button->transform().SetLocalScale({1.1f, 1.1f, 1});
  const Rect b = ScreenRect(*button);
  EXPECT_NEAR(b.width, 220, 1e-3f);
  EXPECT_NEAR(b.height, 110, 1e-3f);
  EXPECT_NEAR(b.center().x, 300, 1e-3f);  // grows around its centre
  EXPECT_NEAR(ScreenCenter(*icon).x, 300 + 110, 1e-3f);
  EXPECT_NEAR(ScreenRect(*icon).width, 22, 1e-3f);

  // The local position is an offset added to the layout.
  button->transform().SetLocalScale({1, 1, 1});
  button->transform().SetLocalPosition({0, 50, 0});
  EXPECT_NEAR(ScreenCenter(*button).y, 1080 - 350, 1e-3f);
}

TEST(UiLayout, WorldSpaceCanvasFollowsItsTransform) {
  UiWorld w;
  GameObject* g = GameObject::Create("Price");
  auto* canvas = g->AddComponent<Canvas>();
  canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
  g->AddComponent<UIRect>()->SetSizeDelta({300, 100});
  g->transform().SetPosition({4, 2, 0});
  // The 300×100 units become 3×1 in the world. Centred on (4, 2), they reach from 2.5 to 5.5
  // across and from 1.5 to 2.5 up.
  g->transform().SetLocalScale({0.01f, 0.01f, 1});
  // Stretched without margins, so the label's corners are those of the canvas.
  GameObject* label = w.MakeBox(g, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  const auto* r = label->GetComponent<UIRect>();
  const Affine2 m = r->LocalToTarget();
  const Vector2 lo = m.Apply(r->rect().min());
  const Vector2 hi = m.Apply(r->rect().max());
  EXPECT_NEAR(lo.x, 2.5f, 1e-4f);
  EXPECT_NEAR(lo.y, 1.5f, 1e-4f);
  EXPECT_NEAR(hi.x, 5.5f, 1e-4f);
  EXPECT_NEAR(hi.y, 2.5f, 1e-4f);
}

}  // namespace
