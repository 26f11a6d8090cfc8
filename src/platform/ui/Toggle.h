#pragma once
#include <functional>
#include <vector>

#include "core/Handle.h"
#include "ui/Button.h"

class GameObject;

// An on/off button: each click flips isOn, shows `graphic` (a check mark) while on, and runs
// onValueChanged (scene bindings and code listeners). onClick runs as for a Button.
class Toggle final : public Button {
  COMPONENT(Toggle)
 public:
  bool isOn() const { return _isOn; }
  // Notifies when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  SceneEvent& onValueChanged() { return _onValueChanged; }
  void AddListener(std::function<void(bool)> fn) { _listeners.push_back(std::move(fn)); }
  // The object shown while on (null: none).
  void SetGraphic(GameObject* graphic);

  void OnPointerClick(const PointerEventData& e) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);

  bool _isOn = false;
  Handle<GameObject> _graphic;
  SceneEvent _onValueChanged;
  std::vector<std::function<void(bool)>> _listeners;
};
