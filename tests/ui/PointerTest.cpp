/*
 * Checks how a pointer position is turned into a hit object and how that object receives its
 * events. Most tests build a small canvas in a UiWorld, then send touches through its helpers or
 * ask the event system directly with Raycast and ClickByPath. Results are read back from button
 * and trigger listeners, from a UiProbe or from EventLog. EventLog writes to one shared list, so
 * the fixture empties it before each test. The touch input test stands apart from the fixture and
 * feeds an Input object frame by frame.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventTrigger.h"
#include "ui/UIContext.h"
#include "ui/UIImage.h"
#include "ui/UIPointerHandler.h"
#include "ui/UIText.h"

namespace {

// Records the pointer events it receives as "<object>:<event>".
class EventLog : public Component, public UIPointerHandler {
  COMPONENT(EventLog)
 public:
  // One list serves every EventLog, so the order of events between different objects is kept as
  // well as the order within one. It outlives a single test, which is why SetUp has to clear it.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  bool interactable = true;
  void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("exit"); }
  void OnPointerDown(const PointerEventData&) override { Add("down"); }
  void OnPointerUp(const PointerEventData&) override { Add("up"); }
  void OnPointerClick(const PointerEventData&) override { Add("click"); }
  void OnDrag(const PointerEventData&) override { Add("drag"); }
  bool IsInteractable() const override { return interactable; }

 private:
  void Add(const char* what) { Log().push_back(gameObject().name() + ":" + what); }
};

using Events = std::vector<std::string>;

// Each test gets a fresh UiWorld, but the log is static and would otherwise still hold the
// previous test's events.
class UiPointer : public ::testing::Test {
 protected:
  void SetUp() override { EventLog::Log().clear(); }
  UiWorld w;
};

TEST_F(UiPointer, HitsTheTopMostElementFirst) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* back = w.MakeButton(canvas, "Back", {0, 0}, {400, 400});
  GameObject* front = w.MakeButton(canvas, "Front", {0, 0}, {200, 200});  // later sibling: on top
  EXPECT_EQ(w.ui().Raycast({960, 540}), front);
  // Front spans x 860..1060 and Back 760..1160, so x 1110 is on Back alone.
  EXPECT_EQ(w.ui().Raycast({960 + 150, 540}), back);  // outside the front one
  EXPECT_EQ(w.ui().Raycast({10, 10}), nullptr);

  // A canvas of a higher sort order is on top, though it comes first in the scene.
  GameObject* popup = w.MakeCanvas("Popup", 5);
  GameObject* cover = w.MakeButton(popup, "Cover", {0, 0}, {1000, 1000});
  EXPECT_EQ(w.ui().Raycast({960, 540}), cover);
  // Both canvases are moved in turn, which leaves Canvas last among the roots. Cover must still
  // win, so sibling order may not override the sort order between canvases.
  popup->transform().SetAsLastSibling();
  canvas->transform().SetAsLastSibling();
  EXPECT_EQ(w.ui().Raycast({960, 540}), cover);
}

// Back is the first sibling and the elements added after it cover the same square. If just one of
// them were not skipped, it would be hit instead of Back.
TEST_F(UiPointer, PassesOverInactiveDisabledAndNonTargetElements) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* back = w.MakeButton(canvas, "Back", {0, 0}, {400, 400});
  GameObject* hidden = w.MakeButton(canvas, "Hidden", {0, 0}, {400, 400});
  hidden->SetActive(false);
  GameObject* label = w.MakeBox(canvas, "Label", {0, 0}, {400, 400});
  label->GetComponent<UIImage>()->SetRaycastTarget(false);
  GameObject* off = w.MakeBox(canvas, "Off", {0, 0}, {400, 400});
  off->GetComponent<UIImage>()->SetEnabled(false);
  GameObject* group = w.MakeBox(canvas, "Group", {0, 0}, {400, 400});
  // The group's setting has to reach its children too: InGroup is an ordinary button on top of
  // Back and would take the hit by itself.
  group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  w.MakeButton(group, "InGroup", {0, 0}, {400, 400});
  EXPECT_EQ(w.ui().Raycast({960, 540}), back);

  // The hit goes to the nearest object upwards that handles pointers.
  GameObject* button = w.MakeButton(canvas, "Button", {0, 0}, {400, 400});
  // The text sits inside the button and is what the ray hits, but it has no pointer handler.
  // Raycast therefore reports the text, and HandlerObject climbs to the parent that can take the
  // event.
  GameObject* text = GameObject::Create("Text", button);
  text->AddComponent<UIText>()->SetText("PLAY");
  EXPECT_EQ(w.ui().Raycast({960, 540}), text);
  EXPECT_EQ(UIEventSystem::HandlerObject(text), button);
}

TEST_F(UiPointer, ScreenCanvasesAreAboveWorldCanvases) {
  // Stands in for a camera at 100 pixels per world unit. The canvas at (9.6, 5.4) then lies under
  // pixel (960, 540), and its 0.01 scale makes the 100-unit button one world unit, or 100 pixels,
  // wide.
  UIContext::SetScreenToWorld([](Vector2 px) { return std::optional<Vector2>(Vector2{px.x / 100.0f, px.y / 100.0f}); });
  GameObject* world = GameObject::Create("World");
  world->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
  world->transform().SetLocalScale({0.01f, 0.01f, 1});
  world->transform().SetPosition({9.6f, 5.4f, 0});
  GameObject* priceButton = w.MakeButton(world, "Price", {0, 0}, {100, 100});
  EXPECT_EQ(w.ui().Raycast({960, 540}), priceButton);
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* hud = w.MakeButton(canvas, "Hud", {0, 0}, {100, 100});
  EXPECT_EQ(w.ui().Raycast({960, 540}), hud);
  // With the screen element gone, the same point must fall through to the world canvas, so an
  // empty part of a screen canvas does not block it.
  hud->SetActive(false);
  EXPECT_EQ(w.ui().Raycast({960, 540}), priceButton);
}

// The exit comes last because lifting a finger also ends its hover. The click follows the up, so a
// handler sees the release first.
TEST_F(UiPointer, ATapSendsEnterDownUpClickExit) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* b = w.MakeBox(canvas, "B", {0, 0}, {200, 200});
  b->AddComponent<EventLog>();
  w.Tap({960, 540});
  EXPECT_EQ(EventLog::Log(), (Events{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

// A spans x 400..600 and B 800..1000. Enter and exit follow the finger, while drag and up stay
// with A, where the press began. B is entered but gets neither down nor up, and no click is sent
// because press and release are on different objects.
TEST_F(UiPointer, SlidingOffReleasesWithoutAClick) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* a = w.MakeBox(canvas, "A", {-460, 0}, {200, 200});
  a->AddComponent<EventLog>();
  GameObject* b = w.MakeBox(canvas, "B", {-60, 0}, {200, 200});
  b->AddComponent<EventLog>();
  w.Down(0, {500, 540});
  w.Move(0, {900, 540});
  w.Up(0, {900, 540});
  EXPECT_EQ(EventLog::Log(), (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:drag", "A:up", "B:exit"}));
}

// Each finger keeps its own pressed object, keyed by pointer id. The counter moving goes up on
// down and back on up, so it shows whether the first finger is still held while the second one is
// released.
TEST_F(UiPointer, TwoTouchesHoldTwoButtonsAtOnce) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* left = w.MakeBox(canvas, "Left", {0, 0}, {0, 0}, {0, 0}, {60, 60}, {220, 220});
  GameObject* jump = w.MakeBox(canvas, "Jump", {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {260, 260});
  auto* moveTrigger = left->AddComponent<EventTrigger>();
  auto* jumpButton = jump->AddComponent<Button>();
  int moving = 0;
  int jumps = 0;
  moveTrigger->onPointerDown().AddListener([&] { ++moving; });
  moveTrigger->onPointerUp().AddListener([&] { --moving; });
  jumpButton->onClick().AddListener([&] { ++jumps; });

  w.Down(0, ScreenCenter(*left));
  w.Down(1, ScreenCenter(*jump));
  EXPECT_EQ(moving, 1);
  EXPECT_TRUE(jumpButton->isPressed());
  EXPECT_EQ(w.ui().PressedBy(0), left);
  EXPECT_EQ(w.ui().PressedBy(1), jump);
  w.Up(1, ScreenCenter(*jump));
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(moving, 1);  // still held by the first finger
  w.Up(0, ScreenCenter(*left));
  EXPECT_EQ(moving, 0);
}

TEST(UiInput, TouchesFromInputReachTheButtons) {
  // Declared before the world so that it is destroyed after it; the event system added below is
  // given its address.
  Input input;
  UiWorld local;
  auto* ui = local.test().engine().AddSystem(std::make_unique<UIEventSystem>(&input));
  (void)ui;
  GameObject* canvas = local.MakeCanvas("Canvas");
  UIContext::SetScreenSize({2400, 1080});
  GameObject* jump = local.MakeBox(canvas, "Jump", {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {260, 260});
  int jumps = 0;
  jump->AddComponent<Button>()->onClick().AddListener([&] { ++jumps; });
  // The button is anchored to the right edge, so its place depends on the screen width. It is
  // measured after the screen is set to 2400 wide.
  const Vector2 at = ScreenCenter(*jump);
  // The order within a frame matters: BeginFrame opens the input frame, the touch is recorded, and
  // Frame lets the event system read it. Began and Ended go into separate frames under the same
  // touch id, 3, which also shows that ids need not start at 0.
  input.BeginFrame();
  input.OnTouch(3, TouchPhase::Began, at);
  local.Frame();
  input.BeginFrame();
  input.OnTouch(3, TouchPhase::Ended, at);
  local.Frame();
  EXPECT_EQ(jumps, 1);
}

// A disabled button still blocks what lies below it. Over takes the hit and ignores it, so Under
// must stay at zero clicks although it also covers the tapped point.
TEST_F(UiPointer, ANonInteractableButtonNeitherClicksNorPassesTheHit) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* under = w.MakeButton(canvas, "Under", {0, 0}, {400, 400});
  GameObject* over = w.MakeButton(canvas, "Over", {0, 0}, {200, 200});
  int underClicks = 0;
  int overClicks = 0;
  under->GetComponent<Button>()->onClick().AddListener([&] { ++underClicks; });
  auto* b = over->GetComponent<Button>();
  b->onClick().AddListener([&] { ++overClicks; });
  b->SetInteractable(false);
  w.Tap({960, 540});
  EXPECT_EQ(overClicks, 0);
  EXPECT_EQ(underClicks, 0);
  EXPECT_NE(over->GetComponent<UIImage>()->stateTint(), Color::white());  // greyed out
  b->SetInteractable(true);
  // The tint is back at once, with no frame run in between.
  EXPECT_EQ(over->GetComponent<UIImage>()->stateTint(), Color::white());
  w.Tap({960, 540});
  EXPECT_EQ(overClicks, 1);
}

// The flag sits on the panel, not on the button, so the button has to consult its ancestors. A tap
// and ClickByPath must agree on the answer.
TEST_F(UiPointer, CanvasGroupsMakeButtonsNonInteractable) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* panel = w.MakeBox(canvas, "Panel", {0, 0}, {600, 600});
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* ok = w.MakeButton(panel, "Ok", {0, 0}, {200, 100});
  int clicks = 0;
  ok->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  group->SetInteractable(false);
  w.Tap({960, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(w.ui().ClickByPath("/Canvas/Panel/Ok"));
  group->SetInteractable(true);
  w.Tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

// A click by path runs the same event sequence as a finger, so handlers other than Button on the
// object see it too. The refusals that follow return false and leave the count at 1.
TEST_F(UiPointer, ClickByPathFiresOnceAndRefusesWhatCannotBePressed) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* play = w.MakeButton(canvas, "Play", {0, 0}, {200, 100});
  play->AddComponent<EventLog>();
  int clicks = 0;
  play->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  EXPECT_TRUE(w.ui().ClickByPath("/Canvas/Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventLog::Log(), (Events{"Play:enter", "Play:down", "Play:up", "Play:click", "Play:exit"}));

  EXPECT_FALSE(w.ui().ClickByPath("/Canvas/Nope"));
  play->GetComponent<Button>()->SetInteractable(false);
  EXPECT_FALSE(w.ui().ClickByPath("/Canvas/Play"));
  play->GetComponent<Button>()->SetInteractable(true);
  play->SetActive(false);
  EXPECT_FALSE(w.ui().ClickByPath("/Canvas/Play"));
  play->SetActive(true);
  w.MakeBox(canvas, "Picture", {0, 0}, {10, 10});
  EXPECT_FALSE(w.ui().ClickByPath("/Canvas/Picture"));  // nothing to press
  EXPECT_EQ(clicks, 1);
}

// Bindings name a target path and a method, either bare or with its component type in front, and
// may carry a string argument. One click runs both entries in the list. The load is asserted
// because the lookup below dereferences what it finds.
TEST_F(UiPointer, OnClickBoundInSceneDataCallsADeclaredOperation) {
  ASSERT_TRUE(w.test().Load(R"({"objects": [
    {"name": "GameController", "components": [{"type": "UiProbe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Go", "components": [
        {"type": "UIRect", "sizeDelta": [300, 120]},
        {"type": "UIImage", "shape": "RoundedRectangle", "color": "#3CB371"},
        {"type": "Button", "onClick": [
          {"target": "/GameController", "method": "OnClickPlay"},
          {"target": "/GameController", "method": "UiProbe.OnArg", "arg": "go"}]}]}]}]})"));
  auto* probe = GameObject::Find("/GameController")->GetComponent<UiProbe>();
  w.Tap({960, 540});
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_EQ(probe->args, (std::vector<std::string>{"go"}));
  EXPECT_TRUE(w.ui().ClickByPath("/Canvas/Go"));
  EXPECT_EQ(probe->clicks, 2);
}

TEST_F(UiPointer, AHandlerThatDestroysItsObjectEndsTheSequenceSafely) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* b = w.MakeButton(canvas, "Close", {0, 0}, {200, 200});
  // The listener runs in the middle of the tap. The exit that normally follows a click then
  // concerns an object that is already inactive and handed to Destroy.
  b->GetComponent<Button>()->onClick().AddListener([b] {
    b->SetActive(false);
    GameObject::Destroy(b);
  });
  w.Tap({960, 540});
  w.Frame();
  EXPECT_EQ(GameObject::Find("/Canvas/Close"), nullptr);
  w.Tap({960, 540});  // nothing there now
}

}  // namespace
