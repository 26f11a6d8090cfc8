/*
 * Adds scale tweens and a release sound to Button's pointer handling. Each handler runs Button's
 * version first, then stops if the button is not interactable. Awake records the scale that exit
 * and release return to; Start measures the width that picks the hover growth.
 */
#include "widgets/UIButton.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "ui/UIRect.h"

REGISTER_COMPONENT(UIButton);

void UIButton::Awake() {
  Button::Awake();
  _vec3Default = transform().localScale();
}

void UIButton::Start() {
  Button::Start();
  // Without a UIRect the size stays zero, so hovering uses the 1.1 growth.
  if (const UIRect* rect = gameObject().GetComponent<UIRect>()) _buttonSize = rect->size();
}

void UIButton::OnPointerEnter(const PointerEventData& e) {
  Button::OnPointerEnter(e);
  if (!IsInteractable()) return;
  // A width of exactly 800 already takes 1.05.
  const float s = _buttonSize.x < kWideButton ? 1.1f : 1.05f;
  ScaleTo(Vector3{s, s, 1.0f});
}

void UIButton::OnPointerExit(const PointerEventData& e) {
  Button::OnPointerExit(e);
  if (!IsInteractable()) return;
  ScaleTo(_vec3Default);
}

void UIButton::OnPointerDown(const PointerEventData& e) {
  Button::OnPointerDown(e);
  if (!IsInteractable()) return;
  ScaleTo(Vector3{0.9f, 0.9f, 1.0f});
}

void UIButton::OnPointerUp(const PointerEventData& e) {
  Button::OnPointerUp(e);
  if (!IsInteractable()) return;
  ScaleTo(_vec3Default);
  PlayClickSound();
}

void UIButton::ScaleTo(Vector3 scale) {
  // The latest request wins: a press during the hover growth starts from where it is.
  _scaleTween.Kill();
  _scaleTween = Tween::Scale(transform(), scale, kTweenSeconds).SetUpdate(true);
}

void UIButton::PlayClickSound() {
  if (const std::function<void()>& play = ClickSound()) play();
}
