#pragma once
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "ui/UIPointerHandler.h"

// Scale feedback for hold-type controls (the move and jump buttons): pointer down grows the
// local scale to 1.1 over 0.1 s, pointer up brings it back to 1 over 0.1 s (real time). It
// plays no sound and calls nothing; the control's own handlers do the rest.
class PressButton : public Component, public UIPointerHandler {
  COMPONENT(PressButton)

 public:
  static constexpr float kTweenSeconds = 0.1f;
  static constexpr float kPressedScale = 1.1f;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 private:
  void ScaleTo(float s);

  Tween _scaleTween;
};
