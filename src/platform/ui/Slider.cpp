/*
 * Turns values from code and pointer positions into one stored number, then expresses it as
 * anchors on the fill and handle rects. Pointer input becomes a 0 to 1 fraction, then a value, and
 * joins calls from code in Set, which cleans, stores, redraws and then notifies. OnEnable cleans
 * and redraws by itself, so bringing a loaded value into range runs no listeners.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "ui/CanvasGroup.h"
#include "ui/UIRect.h"

REGISTER_COMPONENT(Slider);

namespace {
// Kept in the order of SliderDirection's enumerators, so a position here equals the enumerator's
// value.
constexpr const char* kDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

std::span<const char* const> EnumNamesOf(SliderDirection) { return kDirectionNames; }

void Slider::DeclareFields(FieldVisitor& v) {
  v.Field("interactable", _interactable);
  v.Field("minValue", _minValue);
  v.Field("maxValue", _maxValue);
  v.Field("wholeNumbers", _wholeNumbers);
  v.Field("value", _value);
  v.Field("direction", _direction);
  v.Field("fillRect", _fillRect);
  v.Field("handleRect", _handleRect);
  v.Field("onValueChanged", _onValueChanged);
  v.MethodArg("SetValue", [this](const std::string& s) {
    // strtof leaves end at the start when it reads no number, so "abc" changes nothing while
    // "0.5x" sets 0.5.
    char* end = nullptr;
    const float f = std::strtof(s.c_str(), &end);
    if (end != s.c_str()) SetValue(f);
  });
}

void Slider::SetFillRect(UIRect* fill) {
  _fillRect.Reset(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(UIRect* handle) {
  _handleRect.Reset(handle);
  UpdateVisuals();
}

bool Slider::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(gameObject()); }

bool Slider::horizontal() const {
  return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

// Accepts bounds in either order, since std::clamp needs lo <= hi. NaN and infinities become the
// lower bound.
float Slider::Clean(float v) const {
  const float lo = std::min(_minValue, _maxValue);
  const float hi = std::max(_minValue, _maxValue);
  v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Storing the old value again fits it to the new bounds: 8 under a new range of 0 to 5 becomes 5
  // and notifies, while 3 stays silent.
  Set(_value, true);
}

float Slider::normalizedValue() const {
  // An empty range reads as 0 and avoids dividing by zero. A descending range still works: from 10
  // down to 0, the value 4 gives -6 / -10 = 0.6.
  if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
  return Mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(_minValue + (_maxValue - _minValue) * Mathf::Clamp01(n)); }

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float cleaned = Clean(v);
  const bool changed = cleaned != _value;
  _value = cleaned;
  UpdateVisuals();
  if (!changed || !notify) return;
  _onValueChanged.Invoke();
  auto listeners = _listeners;  // a listener may add another
  for (auto& fn : listeners) {
    if (fn) fn(_value);
  }
}

void Slider::OnEnable() {
  _value = Clean(_value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  // Replaces only the coordinate along the slider, so the anchors across it keep their values.
  auto setAxis = [axis](Vector2 v, float x) {
    if (axis == 0) {
      v.x = x;
    } else {
      v.y = x;
    }
    return v;
  };
  if (UIRect* fill = _fillRect.get()) {
    Vector2 mn = fill->anchorMin();
    Vector2 mx = fill->anchorMax();
    // A reversed fill grows from the far end: at n = 0.25 it spans 0.75 to 1 and the handle sits
    // at 0.75.
    if (reversed()) {
      mn = setAxis(mn, 1.0f - n);
      mx = setAxis(mx, 1.0f);
    } else {
      mn = setAxis(mn, 0.0f);
      mx = setAxis(mx, n);
    }
    fill->SetAnchors(mn, mx);
  }
  if (UIRect* handle = _handleRect.get()) {
    const float at = reversed() ? 1.0f - n : n;
    handle->SetAnchors(setAxis(handle->anchorMin(), at), setAxis(handle->anchorMax(), at));
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The track: the handle's parent, else the fill's parent, else the slider itself.
  const UIRect* track = nullptr;
  for (const UIRect* part : {_handleRect.get(), _fillRect.get()}) {
    if (track || !part) continue;
    if (GameObject* p = part->gameObject().parent()) track = p->GetComponent<UIRect>();
  }
  if (!track) track = gameObject().GetComponent<UIRect>();
  if (!track) return;
  Vector2 local;
  if (!track->ScreenToLocal(e.position, local)) return;
  const Rect r = track->rect();
  const float span = horizontal() ? r.width : r.height;
  if (std::fabs(span) < 1e-4f) return;
  // With r.x = -100, a width of 200 and local.x = 50, n is 0.75, or 0.25 when reversed. Positions
  // beyond the track are clamped by SetNormalizedValue.
  float n = horizontal() ? (local.x - r.x) / span : (local.y - r.y) / span;
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (IsInteractable() && isActiveAndEnabled()) SetFromPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable() && isActiveAndEnabled()) SetFromPointer(e);
}
