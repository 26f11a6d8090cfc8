#pragma once
#include <functional>
#include <span>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"
#include "ui/UIPointerHandler.h"

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
std::span<const char* const> EnumNamesOf(SliderDirection);

// A value between minValue and maxValue shown by a fill and a handle, set from code or by
// pressing and dragging along it. The fill rect is stretched from the start of its parent to
// the value; the handle rect is anchored at the value inside its parent. Dragging maps the
// pointer into the handle's parent (or the fill's parent, or the slider's own rect).
// onValueChanged (scene bindings and code listeners) runs whenever the value changes.
class Slider final : public Component, public UIPointerHandler {
  COMPONENT(Slider)
 public:
  float value() const { return _value; }
  // Clamped (and rounded with wholeNumbers); notifies when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  void SetRange(float min, float max);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  bool IsInteractable() const override;
  SceneEvent& onValueChanged() { return _onValueChanged; }
  void AddListener(std::function<void(float)> fn) { _listeners.push_back(std::move(fn)); }
  // The parts it moves (null: none).
  void SetFillRect(UIRect* fill);
  void SetHandleRect(UIRect* handle);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  bool horizontal() const;
  bool reversed() const;

  bool _interactable = true;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Handle<UIRect> _fillRect;
  Handle<UIRect> _handleRect;
  SceneEvent _onValueChanged;
  std::vector<std::function<void(float)>> _listeners;
};
