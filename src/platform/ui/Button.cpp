/*
 * Turns pointer events into press and hover counts, a state tint and click calls. Presses,
 * releases and SetInteractable retint at once; Update repeats it to pick up changes in the canvas
 * groups above. Pointer clicks and the "Click" method pass the same two checks before _onClick
 * runs.
 */
#include "ui/Button.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/UIGraphic.h"

REGISTER_COMPONENT(Button);

void Button::DeclareFields(FieldVisitor& v) {
  v.Field("interactable", _interactable);
  v.Field("onClick", _onClick);
  v.Field("targetGraphic", _targetGraphic);
  v.Field("pressedColor", _pressedColor);
  v.Field("disabledColor", _disabledColor);
  v.Method("Click", [this] {
    if (IsInteractable() && isActiveAndEnabled()) _onClick.Invoke();
  });
}

void Button::SetInteractable(bool v) {
  _interactable = v;
  RefreshTint();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(gameObject()); }

void Button::Awake() {
  if (!_targetGraphic) _targetGraphic.Reset(gameObject().GetComponent<UIGraphic>());
}

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
  _pressCount = 0;
  _hoverCount = 0;
  if (UIGraphic* g = _targetGraphic.get()) g->SetStateTint(Color::white());
}

void Button::Update() { RefreshTint(); }

void Button::RefreshTint() {
  UIGraphic* g = _targetGraphic.get();
  if (!g) return;
  // Disabled wins over pressed: with _pressCount at 1 and a group forbidding input, _disabledColor
  // shows.
  if (!IsInteractable()) {
    g->SetStateTint(_disabledColor);
  } else if (_pressCount > 0) {
    g->SetStateTint(_pressedColor);
  } else {
    g->SetStateTint(Color::white());
  }
}

void Button::OnPointerEnter(const PointerEventData&) { ++_hoverCount; }

void Button::OnPointerExit(const PointerEventData&) {
  if (_hoverCount > 0) --_hoverCount;
}

void Button::OnPointerDown(const PointerEventData&) {
  ++_pressCount;
  RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  // A release arriving after OnDisable zeroed the count must not make it -1, or the next press
  // would only reach 0 and show no tint.
  if (_pressCount > 0) --_pressCount;
  RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  _onClick.Invoke();
}
