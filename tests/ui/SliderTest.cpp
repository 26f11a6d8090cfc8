/*
 * Drives a Slider and a Toggle with simulated touches and checks their value, their visible parts
 * and their notifications. MakeSlider builds the object tree the slider moves: a fill and a
 * handle, each inside an area as large as the slider. Values change by dragging or by code, and
 * the tests count which changes reach the listeners.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "core/GameObject.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/UIRect.h"

namespace {

// Plain pointers into the scene, valid only while the UiWorld passed to MakeSlider exists.
struct Bar {
  GameObject* object = nullptr;
  Slider* slider = nullptr;
  UIRect* fill = nullptr;
  UIRect* handle = nullptr;
};

// A 1000×40 slider centred on the screen (x 460..1460), with a fill and a handle.
Bar MakeSlider(UiWorld& w) {
  GameObject* canvas = w.MakeCanvas("Canvas");
  Bar b;
  b.object = w.MakeBox(canvas, "Slider", {0, 0}, {1000, 40});
  GameObject* fillArea = w.MakeBox(b.object, "FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Starts with no width, both horizontal anchors at 0. The slider shows its value by moving the
  // right anchor, so the fill grows with the area at any slider size.
  GameObject* fill = w.MakeBox(fillArea, "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  GameObject* handleArea = w.MakeBox(b.object, "HandleArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The handle keeps its fixed width of 40 and is moved by its anchors, so it is centred on the
  // value.
  GameObject* handle = w.MakeBox(handleArea, "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
  b.fill = fill->GetComponent<UIRect>();
  b.handle = handle->GetComponent<UIRect>();
  b.slider = b.object->AddComponent<Slider>();
  b.slider->SetFillRect(b.fill);
  b.slider->SetHandleRect(b.handle);
  return b;
}

TEST(UiSlider, DraggingSetsTheValueAndNotifies) {
  UiWorld w;
  Bar b = MakeSlider(w);
  std::vector<float> seen;
  int sceneEvents = 0;
  b.slider->AddListener([&](float v) { seen.push_back(v); });
  b.slider->onValueChanged().AddListener([&] { ++sceneEvents; });

  // The value is the distance from the left end over the width: 250 / 1000 gives 0.25. The press
  // alone sets it, before any drag.
  w.Down(0, {460 + 250, 540});
  EXPECT_NEAR(b.slider->value(), 0.25f, 1e-4f);
  w.Move(0, {460 + 750, 545});
  EXPECT_NEAR(b.slider->value(), 0.75f, 1e-4f);
  // The raw result would be (2000 - 460) / 1000 = 1.54. The press keeps the slider although the
  // finger has left its rect.
  w.Move(0, {2000, 540});  // past the end: clamped
  EXPECT_FLOAT_EQ(b.slider->value(), 1.0f);
  w.Move(0, {2100, 540});  // no change, no notice
  w.Up(0, {2100, 540});
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(sceneEvents, 3);
  // The fill spans to the value and the handle sits on it.
  EXPECT_FLOAT_EQ(b.fill->anchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(b.handle->anchorMin().x, 1.0f);
  // The fill area itself must keep the slider's full width; only its child follows the value.
  EXPECT_NEAR(ScreenRect(*b.fill->gameObject().parent()).width, 1000.0f, 1e-3f);
}

TEST(UiSlider, RangesWholeNumbersAndCodeUpdates) {
  UiWorld w;
  Bar b = MakeSlider(w);
  b.slider->SetRange(0, 10);
  int notices = 0;
  b.slider->AddListener([&](float) { ++notices; });
  b.slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(b.slider->normalizedValue(), 0.25f);
  EXPECT_NEAR(b.fill->anchorMax().x, 0.25f, 1e-5f);
  // Clamped to the range like other updates, but silent: the one notice counted below comes from
  // SetValue(2.5).
  b.slider->SetValueWithoutNotify(20.0f);
  EXPECT_FLOAT_EQ(b.slider->value(), 10.0f);
  EXPECT_EQ(notices, 1);

  b.slider->SetInteractable(false);
  // If this press were accepted, x 560 would give 0.1 of the range and the value would drop to 1.
  w.Down(0, {460 + 100, 540});
  EXPECT_FLOAT_EQ(b.slider->value(), 10.0f);  // not draggable now
}

TEST(UiToggle, ClicksFlipItAndShowTheCheckMark) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* box = w.MakeBox(canvas, "Sound", {0, 0}, {100, 100});
  auto* toggle = box->AddComponent<Toggle>();
  GameObject* check = w.MakeBox(box, "Check", {0, 0}, {60, 60});
  // Handing over the graphic applies the current state at once, so the mark of a toggle that is
  // off is hidden before any tap.
  toggle->SetGraphic(check);
  EXPECT_FALSE(check->activeSelf());
  std::vector<bool> seen;
  int clicks = 0;
  toggle->AddListener([&](bool on) { seen.push_back(on); });
  toggle->onClick().AddListener([&] { ++clicks; });
  w.Tap({960, 540});
  EXPECT_TRUE(check->activeSelf());
  // The check mark now lies over the tapped point, and the tap must still reach the toggle on its
  // parent.
  w.Tap({960, 540});
  EXPECT_FALSE(check->activeSelf());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // Both kinds of listener fire per tap: one gets the new state, the other just the click.
  EXPECT_EQ(clicks, 2);
}

}  // namespace
