/*
 * Drives button widgets with synthetic pointer events and checks the local scale their tweens
 * settle on. Each test builds its own HeroWorld, makes a button, lets one frame pass so the widget
 * is set up, sends events and then runs enough frames for the tween to finish. The parameterised
 * suite covers gesture, width and interactability; the single tests cover a paused game, a press
 * that interrupts hovering, and PressButton, which follows other scale rules.
 */
#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "core/Time.h"
#include "widgets/PressButton.h"
#include "widgets/UIButton.h"
#include "ui/UIRect.h"

namespace {

struct ButtonRig {
  GameObject* object = nullptr;
  UIButton* button = nullptr;
};

// A button of the given width, created at local scale `scale`, after its first frame.
ButtonRig MakeButton(HeroWorld& w, float width, Vector3 scale = {1.0f, 1.0f, 1.0f}) {
  ButtonRig rig;
  rig.object = GameObject::Create("Button");
  rig.object->transform().SetLocalScale(scale);
  rig.object->AddComponent<UIRect>()->SetSizeDelta(Vector2{width, 120.0f});
  // The rect and its width go on first, since buttonSize() is expected to match that width after
  // the frame below; the starting scale is set earlier too, because it becomes the resting scale.
  rig.button = rig.object->AddComponent<UIButton>();
  w.Frame();
  return rig;
}

Vector3 ScaleAfterTween(HeroWorld& w, const ButtonRig& rig) {
  w.Frames(8);  // 0.1 s and a little
  return rig.object->transform().localScale();
}

enum class Gesture { Enter, EnterExit, Down, DownUp };

struct ButtonCase {
  float width;
  bool interactable;
  Gesture gesture;
  // Targets are absolute scales, not factors of the resting one: hovering from 0.8 gives 1.1, not
  // 0.88.
  Vector3 expected;  // for a button created at scale (0.8, 0.8, 1)
};

class UIButtonScale : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(UIButtonScale, PressAnimation) {
  const ButtonCase& c = GetParam();
  HeroWorld w;
  ButtonRig rig = MakeButton(w, c.width, Vector3{0.8f, 0.8f, 1.0f});
  EXPECT_EQ(rig.button->vec3Default(), (Vector3{0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(rig.button->buttonSize().x, c.width);
  rig.button->SetInteractable(c.interactable);
  const PointerEventData e{};
  switch (c.gesture) {
    case Gesture::Enter: rig.button->OnPointerEnter(e); break;
    case Gesture::EnterExit:
      rig.button->OnPointerEnter(e);
      // Three frames are 0.05 s, so the exit arrives in mid-growth and has to replace the running
      // tween for the button to settle at its resting scale.
      w.Frames(3);
      rig.button->OnPointerExit(e);
      break;
    case Gesture::Down: rig.button->OnPointerDown(e); break;
    case Gesture::DownUp:
      rig.button->OnPointerDown(e);
      w.Frames(3);
      rig.button->OnPointerUp(e);
      break;
  }
  const Vector3 s = ScaleAfterTween(w, rig);
  EXPECT_NEAR(s.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(s.y, c.expected.y, 1e-5f);
  EXPECT_NEAR(s.z, c.expected.z, 1e-5f);
}

// 799 and 800 pin the width limit: below 800 hovering grows the button to 1.1, from 800 on only to
// 1.05. A press shrinks it to 0.9 at 300 and 1200 alike.
INSTANTIATE_TEST_SUITE_P(Gestures, UIButtonScale,
                         ::testing::Values(ButtonCase{300, true, Gesture::Enter, {1.1f, 1.1f, 1.0f}},
                                           ButtonCase{799, true, Gesture::Enter, {1.1f, 1.1f, 1.0f}},
                                           ButtonCase{800, true, Gesture::Enter, {1.05f, 1.05f, 1.0f}},
                                           ButtonCase{1200, true, Gesture::Enter, {1.05f, 1.05f, 1.0f}},
                                           ButtonCase{300, true, Gesture::EnterExit, {0.8f, 0.8f, 1.0f}},
                                           ButtonCase{300, true, Gesture::Down, {0.9f, 0.9f, 1.0f}},
                                           ButtonCase{1200, true, Gesture::Down, {0.9f, 0.9f, 1.0f}},
                                           ButtonCase{300, true, Gesture::DownUp, {0.8f, 0.8f, 1.0f}},
                                           // Not interactable: no scaling at all.
                                           ButtonCase{300, false, Gesture::Enter, {0.8f, 0.8f, 1.0f}},
                                           ButtonCase{300, false, Gesture::Down, {0.8f, 0.8f, 1.0f}}));

TEST(UIButton, AnimatesWhileTheGameIsPaused) {
  HeroWorld w;
  ButtonRig rig = MakeButton(w, 300);
  Time::SetTimeScale(0.0f);
  rig.button->OnPointerDown(PointerEventData{});
  const Vector3 s = ScaleAfterTween(w, rig);
  // The scale is set by a static call rather than on this world, so it is put back to 1 as soon as
  // the reading is taken.
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(s.x, 0.9f, 1e-5f);
}

TEST(UIButton, ALatePressWinsOverTheHoverGrowth) {
  HeroWorld w;
  ButtonRig rig = MakeButton(w, 300);
  rig.button->OnPointerEnter(PointerEventData{});
  // Two frames in, the growth towards 1.1 is still running; ending at 0.9 shows that the press
  // took over from it.
  w.Frames(2);
  rig.button->OnPointerDown(PointerEventData{});
  EXPECT_NEAR(ScaleAfterTween(w, rig).x, 0.9f, 1e-5f);
}

TEST(PressButton, GrowsWhileHeld) {
  HeroWorld w;
  GameObject* object = GameObject::Create("Jump");
  auto* press = object->AddComponent<PressButton>();
  w.Frame();
  press->OnPointerDown(PointerEventData{});
  w.Frames(8);
  EXPECT_NEAR(object->transform().localScale().x, 1.1f, 1e-5f);
  // Unlike UIButton, whose z stays at 1, this widget scales z as well.
  EXPECT_NEAR(object->transform().localScale().z, 1.1f, 1e-5f);
  press->OnPointerUp(PointerEventData{});
  w.Frames(8);
  EXPECT_EQ(object->transform().localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
