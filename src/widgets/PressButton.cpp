/*
 * Turns pointer down and up into scale tweens through ScaleTo.
 */
#include "widgets/PressButton.h"

#include "core/Transform.h"
#include "core/Vector3.h"

REGISTER_COMPONENT(PressButton);

void PressButton::OnPointerDown(const PointerEventData&) { ScaleTo(kPressedScale); }

void PressButton::OnPointerUp(const PointerEventData&) { ScaleTo(1.0f); }

void PressButton::ScaleTo(float s) {
  // Without this, a quick release would leave two tweens driving the same scale.
  _scaleTween.Kill();
  _scaleTween = Tween::Scale(transform(), Vector3{s, s, s}, kTweenSeconds).SetUpdate(true);
}
