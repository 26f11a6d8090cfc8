/*
 * Adds a stored on/off state to Button and mirrors it in the active flag of a graphic object.
 * Clicks and code setters meet in Set, which updates state and graphic before notifying, so
 * listeners see both already changed.
 */
#include "ui/Toggle.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(Toggle);

void Toggle::DeclareFields(FieldVisitor& v) {
  Button::DeclareFields(v);
  v.Field("isOn", _isOn);
  v.Field("graphic", _graphic);
  v.Field("onValueChanged", _onValueChanged);
}

void Toggle::OnEnable() {
  Button::OnEnable();
  // Applies the loaded state to the graphic without notifying.
  if (GameObject* g = _graphic.get()) g->SetActive(_isOn);
}

void Toggle::SetGraphic(GameObject* graphic) {
  _graphic.Reset(graphic);
  if (graphic) graphic->SetActive(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  const bool changed = on != _isOn;
  _isOn = on;
  if (GameObject* g = _graphic.get()) g->SetActive(_isOn);
  if (!changed || !notify) return;
  _onValueChanged.Invoke();
  // Iterates over a copy, because a listener calling AddListener could reallocate the vector.
  auto listeners = _listeners;
  for (auto& fn : listeners) {
    if (fn) fn(_isOn);
  }
}

void Toggle::OnPointerClick(const PointerEventData& e) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  // The button's handling runs before the flip, while _isOn still holds the old state.
  Button::OnPointerClick(e);
  SetIsOn(!_isOn);
}
