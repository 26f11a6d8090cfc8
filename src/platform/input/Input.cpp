/*
 * Turns a stream of fed events into per-frame input state that game code can query. BeginFrame
 * opens each frame: it clears the edges, ages the touches and then applies touch events held back
 * earlier. The feeding methods drop events that change nothing, update the held and edge sets, and
 * pass the rest to the listener. Touches go through TouchEvent, which keeps the order of events
 * per id and lets a finger and mouse button 0 stand in for each other. Axes are worked out when
 * read, from eased keys, the stick and direct values.
 */
#include "input/Input.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace {

// NaN and infinities become 0. A stored NaN would compare unequal to itself, so the "unchanged"
// checks of the axis methods would never hold.
float ClampUnit(float v) {
  if (!std::isfinite(v)) return 0.0f;
  return std::clamp(v, -1.0f, 1.0f);
}

// Lands exactly on the target when the rest is within maxDelta, so it cannot overshoot: with a
// step of 0.05 towards 1, 0.5 gives 0.55 and 0.98 gives 1. maxDelta must not be negative.
float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}

// Keeps whichever of two axis contributions is stronger.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

Input& Input::Instance() {
  static Input instance;
  return instance;
}

Touch Input::TouchAt(int i) const {
  if (i < 0 || i >= activeTouchCount()) return Touch{};
  return _touches[static_cast<size_t>(i)].touch;
}

float Input::GamepadAxisValue(GamepadAxis a) const {
  auto i = static_cast<size_t>(a);
  return i < static_cast<size_t>(GamepadAxis::Count) ? _padAxes[i] : 0.0f;
}

// The match is case-sensitive: "horizontal" is Other and reads only a direct value of that name.
Input::AxisId Input::AxisIdOf(std::string_view name) {
  if (name == "Horizontal") return AxisId::Horizontal;
  if (name == "Vertical") return AxisId::Vertical;
  return AxisId::Other;
}

// ---- frames ----

void Input::BeginFrame(float unscaledDeltaTime) {
  // A negative, zero or non-finite delta counts as 0, so the clock does not run backwards or turn
  // into NaN.
  float dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
  ++_frameIndex;
  _frameDelta = dt;
  _clock += dt;
  // Only the edges are cleared; the held sets last until a release. This must come before the
  // held-back touches are applied below, since those can press or release mouse button 0 and set
  // its edges for this frame.
  _keysDown.reset();
  _keysUp.reset();
  _mouseDown.reset();
  _mouseUp.reset();
  _padDown.reset();
  _padUp.reset();

  // Touches that ended last frame leave; the others rest until they move again.
  std::erase_if(_touches, [](const TouchRecord& r) {
    return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
  });
  // Runs after the erase: resetting phases first would turn ended touches into Stationary ones
  // that stay listed.
  for (TouchRecord& r : _touches) {
    r.touch.phase = TouchPhase::Stationary;
    r.touch.deltaPosition = Vector2{};
  }

  // Events held back last frame are applied now, in order; those that must wait again
  // (a begin and an end both held back) stay queued, and so does every later event of that id.
  std::vector<DeferredTouch> pending;
  // The queue is emptied into a local list because the loop refills _deferred. Example: id 1 ends,
  // begins and ends again in one frame. The next frame drops the old touch and applies the begin,
  // but the end waits again and is applied one frame later.
  pending.swap(_deferred);
  for (const DeferredTouch& d : pending) {
    bool idWaiting = std::any_of(_deferred.begin(), _deferred.end(),
                                 [&](const DeferredTouch& q) { return q.id == d.id; });
    // Rejected events are dropped here. The listener is not called, as it was told of these events
    // when they were fed.
    if (idWaiting || TryApplyTouch(d.id, d.phase, d.position, d.fromMouse) == TouchResult::Deferred) {
      _deferred.push_back(d);
    }
  }
}

// The screen size, the gamepad connected flag and the listener are kept. The frame index returns
// to -1, so the next BeginFrame makes it 0.
void Input::Reset() {
  _keysHeld.reset();
  _keysDown.reset();
  _keysUp.reset();
  _mouseHeld.reset();
  _mouseDown.reset();
  _mouseUp.reset();
  _padHeld.reset();
  _padDown.reset();
  _padUp.reset();
  std::fill(std::begin(_padAxes), std::end(_padAxes), 0.0f);
  _mousePosition = Vector2{};
  _touches.clear();
  _deferred.clear();
  _primaryTouchId = -1;
  _easedHorizontal = EasedAxis{};
  _easedVertical = EasedAxis{};
  _direct.clear();
  _clock = 0.0;
  _frameDelta = 0.0f;
  _frameIndex = -1;
}

void Input::SetScreenSize(int width, int height) {
  _screenWidth = std::max(0, width);
  _screenHeight = std::max(0, height);
}

void Input::Notify(const InputEvent& e) {
  if (_listener) _listener(e);
}

// ---- keys and buttons ----

void Input::OnKey(KeyCode k, bool down) {
  auto i = static_cast<size_t>(k);
  if (k == KeyCode::None || i >= _keysHeld.size()) return;
  if (_keysHeld.test(i) == down) return;  // a repeat, or a release of a key never pressed
  _keysHeld.set(i, down);
  (down ? _keysDown : _keysUp).set(i);
  // Must follow the change of _keysHeld, from which DigitalRaw computes the new target.
  RefreshEasedAxes();
  Notify(InputEvent::MakeKey(k, down));
}

void Input::OnGamepadButton(GamepadButton b, bool down) {
  auto i = static_cast<size_t>(b);
  if (i >= _padHeld.size()) return;
  if (_padHeld.test(i) == down) return;
  _padHeld.set(i, down);
  (down ? _padDown : _padUp).set(i);
  RefreshEasedAxes();
  Notify(InputEvent::MakeGamepadButton(b, down));
}

void Input::OnGamepadAxis(GamepadAxis a, float value) {
  auto i = static_cast<size_t>(a);
  if (i >= static_cast<size_t>(GamepadAxis::Count)) return;
  float v = ClampUnit(value);
  if (a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger) v = std::max(0.0f, v);
  // Compared after clamping, so 1.5 following 1.0 is no change and is not reported. The eased axes
  // need no refresh because the stick is read directly in StickValue.
  if (_padAxes[i] == v) return;
  _padAxes[i] = v;
  Notify(InputEvent::MakeGamepadAxis(a, v));
}

// An entry is created by the first non-zero value and stays when it returns to 0. A released axis
// is therefore still known and reads 0 without the warning for unknown names.
void Input::OnAxis(std::string_view name, float value) {
  if (name.empty()) return;
  float v = ClampUnit(value);
  auto it = std::find_if(_direct.begin(), _direct.end(), [&](const DirectAxis& d) { return d.name == name; });
  if (it == _direct.end()) {
    if (v == 0.0f) return;
    _direct.push_back({std::string(name), v});
  } else {
    if (it->value == v) return;
    it->value = v;
  }
  Notify(InputEvent::MakeAxis(std::string(name), v));
}

// ---- mouse ----

void Input::SetMouseButton(int button, bool down) {
  // The index is not checked here; callers pass a valid one. Nor is the listener notified: a press
  // caused by a finger is reported only as its touch event.
  auto i = static_cast<size_t>(button);
  _mouseHeld.set(i, down);
  (down ? _mouseDown : _mouseUp).set(i);
}

void Input::OnMouseButton(int button, bool down, Vector2 position) {
  if (!ValidMouse(button)) return;
  auto i = static_cast<size_t>(button);
  // A repeated state is dropped together with its position. This also covers a left press while a
  // finger already holds button 0.
  if (_mouseHeld.test(i) == down) return;
  _mousePosition = position;
  SetMouseButton(button, down);
  Notify(InputEvent::MakeMouseButton(button, down, position));
  if (button != 0) return;
  // The left button doubles as touch 0 while no real finger is down.
  if (down) {
    // Calls TouchEvent rather than OnTouch, so the listener gets the mouse event alone and not a
    // second one for the same press.
    if (!HasRealTouch() && _primaryTouchId < 0) TouchEvent(0, TouchPhase::Began, position, true);
  } else {
    // Touch 0 may belong to a real finger, or the press may have made no touch because a finger
    // was down; the release ends only a touch the mouse began.
    const TouchRecord* r = FindTouch(0);
    bool mouseTouch = (r && r->fromMouse) ||
                      std::any_of(_deferred.begin(), _deferred.end(),
                                  [](const DeferredTouch& d) { return d.id == 0 && d.fromMouse; });
    if (mouseTouch) TouchEvent(0, TouchPhase::Ended, position, true);
  }
}

void Input::OnMouseMove(Vector2 position) {
  if (_mousePosition == position) return;
  _mousePosition = position;
  Notify(InputEvent::MakeMouseMove(position));
  const TouchRecord* r = FindTouch(0);
  if (r && r->fromMouse && r->touch.phase != TouchPhase::Ended) TouchEvent(0, TouchPhase::Moved, position, true);
}

// ---- touches ----

Input::TouchRecord* Input::FindTouch(int id) {
  // The result points into the vector, so it holds only until _touches gains or loses an entry.
  for (TouchRecord& r : _touches) {
    if (r.touch.fingerId == id) return &r;
  }
  return nullptr;
}

const Input::TouchRecord* Input::FindTouch(int id) const {
  for (const TouchRecord& r : _touches) {
    if (r.touch.fingerId == id) return &r;
  }
  return nullptr;
}

// A finger that ended this frame still counts, as its record stays listed until the next
// BeginFrame. A mouse press in that same frame makes no touch.
bool Input::HasRealTouch() const {
  return std::any_of(_touches.begin(), _touches.end(), [](const TouchRecord& r) { return !r.fromMouse; }) ||
         std::any_of(_deferred.begin(), _deferred.end(), [](const DeferredTouch& d) { return !d.fromMouse; });
}

bool Input::IsTouchIdFree(int id) const {
  if (FindTouch(id)) return false;
  return std::none_of(_deferred.begin(), _deferred.end(), [&](const DeferredTouch& d) { return d.id == id; });
}

void Input::OnTouch(int id, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Stationary) return;
  // Negative ids are refused because -1 in _primaryTouchId stands for no finger.
  if (id < 0) return;
  // A deferred event is reported at once, in the frame it was fed, not in the later frame where it
  // takes effect.
  if (TouchEvent(id, phase, position, false) != TouchResult::Rejected) {
    Notify(InputEvent::MakeTouch(id, phase, position));
  }
}

// Once one event of an id waits, later ones must queue behind it. If a new begin waits for the old
// touch to leave, a move applied directly would meet the old, ended record and be rejected.
Input::TouchResult Input::TouchEvent(int id, TouchPhase phase, Vector2 position, bool fromMouse) {
  bool idWaiting = std::any_of(_deferred.begin(), _deferred.end(), [&](const DeferredTouch& d) { return d.id == id; });
  TouchResult result = idWaiting ? TouchResult::Deferred : TryApplyTouch(id, phase, position, fromMouse);
  if (result == TouchResult::Deferred) _deferred.push_back({id, phase, position, fromMouse});
  return result;
}

// Applies one touch event to the listed touches, or tells why it must wait or be dropped.
Input::TouchResult Input::TryApplyTouch(int id, TouchPhase phase, Vector2 position, bool fromMouse) {
  TouchRecord* r = FindTouch(id);
  bool ending = r && (r->touch.phase == TouchPhase::Ended || r->touch.phase == TouchPhase::Canceled);
  switch (phase) {
    case TouchPhase::Began: {
      if (ending) return TouchResult::Deferred;  // the old touch of this id leaves first
      if (r) return TouchResult::Rejected;       // already down
      TouchRecord nr;
      nr.touch.fingerId = id;
      nr.touch.phase = TouchPhase::Began;
      nr.touch.position = position;
      nr.fromMouse = fromMouse;
      _touches.push_back(nr);
      // The first finger takes button 0 unless the mouse holds it. When that finger lifts, the
      // button is released, and another finger already down does not take it over.
      if (!fromMouse && _primaryTouchId < 0 && !_mouseHeld.test(0)) {
        _primaryTouchId = id;
        _mousePosition = position;
        SetMouseButton(0, true);
      }
      return TouchResult::Applied;
    }
    case TouchPhase::Moved: {
      if (!r || ending) return TouchResult::Rejected;
      // Added up because several moves can arrive in a frame: x going 10, 14, 15 gives a delta of
      // 5. It must be computed before the position is overwritten.
      r->touch.deltaPosition += position - r->touch.position;
      r->touch.position = position;
      // Began is kept for the whole frame so that readers do not miss it; the movement still shows
      // in deltaPosition.
      if (r->touch.phase != TouchPhase::Began) r->touch.phase = TouchPhase::Moved;
      if (id == _primaryTouchId && !r->fromMouse) _mousePosition = position;
      return TouchResult::Applied;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (!r || ending) return TouchResult::Rejected;
      // If this is the primary finger, mouse button 0 stays held until the end is applied too.
      if (r->touch.phase == TouchPhase::Began) return TouchResult::Deferred;  // show the begin for a frame
      r->touch.deltaPosition += position - r->touch.position;
      r->touch.position = position;
      r->touch.phase = phase;
      if (id == _primaryTouchId && !r->fromMouse) {
        _primaryTouchId = -1;
        _mousePosition = position;
        SetMouseButton(0, false);
      }
      return TouchResult::Applied;
    }
    case TouchPhase::Stationary: break;
  }
  return TouchResult::Rejected;
}

// ---- axes ----

float Input::DigitalRaw(AxisId axis) const {
  auto key = [&](KeyCode k) { return Bit(_keysHeld, k); };
  auto pad = [&](GamepadButton b) { return Bit(_padHeld, b); };
  // Several inputs for one direction count once, so D with the right arrow gives 1, and opposite
  // directions cancel to 0.
  float v = 0.0f;
  if (axis == AxisId::Horizontal) {
    if (key(KeyCode::RightArrow) || key(KeyCode::D) || pad(GamepadButton::DpadRight)) v += 1.0f;
    if (key(KeyCode::LeftArrow) || key(KeyCode::A) || pad(GamepadButton::DpadLeft)) v -= 1.0f;
  } else if (axis == AxisId::Vertical) {
    if (key(KeyCode::UpArrow) || key(KeyCode::W) || pad(GamepadButton::DpadUp)) v += 1.0f;
    if (key(KeyCode::DownArrow) || key(KeyCode::S) || pad(GamepadButton::DpadDown)) v -= 1.0f;
  }
  return v;
}

float Input::StickValue(AxisId axis) const {
  float raw = 0.0f;
  if (axis == AxisId::Horizontal) raw = GamepadAxisValue(GamepadAxis::LeftX);
  if (axis == AxisId::Vertical) raw = GamepadAxisValue(GamepadAxis::LeftY);
  float mag = std::fabs(raw);
  if (mag <= kStickDeadZone) return 0.0f;
  // Rescales what lies beyond the dead zone to 0..1, so the value grows from 0 instead of jumping
  // to 0.19: a raw 0.595 gives 0.405 / 0.81 = 0.5.
  float scaled = std::min(1.0f, (mag - kStickDeadZone) / (1.0f - kStickDeadZone));
  return raw < 0.0f ? -scaled : scaled;
}

const Input::DirectAxis* Input::FindDirect(std::string_view name) const {
  for (const DirectAxis& d : _direct) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

float Input::DirectValue(std::string_view name) const {
  const DirectAxis* d = FindDirect(name);
  return d ? d->value : 0.0f;
}

// Computed from the segment's start rather than accumulated, so the number of reads does not
// matter. With base 0 and target 1, 0.1 s gives 0.3, and the target is reached after a third of a
// second.
float Input::EasedValue(const EasedAxis& a, double at) const {
  double elapsed = std::max(0.0, at - a.since);
  return MoveTowards(a.base, a.target, static_cast<float>(elapsed * kAxisEaseSpeed));
}

// A change of the digital target starts a new easing segment from where the value stood at
// the start of this frame, so the frame of the press already moves by one frame's worth.
void Input::RefreshEasedAxes() {
  double frameStart = _clock - _frameDelta;
  auto refresh = [&](EasedAxis& a, AxisId id) {
    float target = DigitalRaw(id);
    // A second key for the same direction leaves the target alone and so does not restart the
    // easing.
    if (target == a.target) return;
    // Read from the old segment before it is replaced. Because it is taken at the frame's start, a
    // press and release within one frame leave the axis where it was.
    float base = EasedValue(a, frameStart);
    // Going from 0.6 to a target of -1 restarts at 0, while a plain release (target 0) eases down
    // from 0.6.
    if (target != 0.0f && base * target < 0.0f) base = 0.0f;  // reversing snaps through 0
    a = EasedAxis{base, target, frameStart};
  };
  refresh(_easedHorizontal, AxisId::Horizontal);
  refresh(_easedVertical, AxisId::Vertical);
}

void Input::LogUnknownAxis(std::string_view name) const {
  // The name is part of the key, so a warning about one axis does not silence that of another.
  Log::Once("input-axis:" + std::string(name), LogLevel::Warning, "Input: unknown axis '", name, "' reads 0");
}

float Input::AxisValue(std::string_view name) const {
  AxisId id = AxisIdOf(name);
  if (id == AxisId::Other) {
    const DirectAxis* d = FindDirect(name);
    if (!d) LogUnknownAxis(name);
    return d ? d->value : 0.0f;
  }
  const EasedAxis& eased = id == AxisId::Horizontal ? _easedHorizontal : _easedVertical;
  float v = EasedValue(eased, _clock);
  // Strength is compared by magnitude: eased 0.3 and stick -0.5 give -0.5. On a tie the earlier
  // source stays, so keys win over the stick and the stick over a direct value.
  v = Stronger(v, StickValue(id));
  return Stronger(v, DirectValue(name));
}

float Input::AxisRawValue(std::string_view name) const {
  AxisId id = AxisIdOf(name);
  if (id == AxisId::Other) return AxisValue(name);
  float v = Stronger(DigitalRaw(id), StickValue(id));
  // Direct values are not rounded, so the raw reading can be a fraction even without a stick.
  return Stronger(v, DirectValue(name));
}

// ---- events in general ----

void Input::Feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::Key: OnKey(e.key, e.down); return;
    case InputEventKind::MouseButton: OnMouseButton(e.id, e.down, e.position); return;
    case InputEventKind::MouseMove: OnMouseMove(e.position); return;
    case InputEventKind::Touch: OnTouch(e.id, e.phase, e.position); return;
    case InputEventKind::GamepadButton: OnGamepadButton(e.padButton, e.down); return;
    case InputEventKind::GamepadAxis: OnGamepadAxis(e.padAxis, e.value); return;
    case InputEventKind::Axis: OnAxis(e.name, e.value); return;
    case InputEventKind::Click: Log::Warning("Input: a click on '" + e.name + "' is not input state; ignored"); return;
  }
}

void Input::ReleaseAll() {
  for (size_t i = 0; i < _keysHeld.size(); ++i) {
    if (_keysHeld.test(i)) OnKey(static_cast<KeyCode>(i), false);
  }
  // Real touches first, so the mouse release below is not taken for the primary finger's.
  std::vector<Touch> fingers;
  for (const TouchRecord& r : _touches) {
    bool ending = r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    if (!r.fromMouse && !ending) fingers.push_back(r.touch);
  }
  // Works on copies, as OnTouch changes the records. A finger that began this frame is only queued
  // for cancelling and leaves in the next BeginFrame.
  for (const Touch& t : fingers) OnTouch(t.fingerId, TouchPhase::Canceled, t.position);
  for (int b = 0; b < kMouseButtons; ++b) {
    // The primary id is still set here only when its cancel was deferred; the button then goes up
    // together with that finger.
    bool emulated = b == 0 && _primaryTouchId >= 0;  // released with its finger
    if (!emulated && _mouseHeld.test(static_cast<size_t>(b))) OnMouseButton(b, false, _mousePosition);
  }
  for (size_t i = 0; i < _padHeld.size(); ++i) {
    if (_padHeld.test(i)) OnGamepadButton(static_cast<GamepadButton>(i), false);
  }
  // Axes already at 0 are dropped by OnGamepadAxis, so no check is needed.
  for (size_t i = 0; i < static_cast<size_t>(GamepadAxis::Count); ++i) {
    OnGamepadAxis(static_cast<GamepadAxis>(i), 0.0f);
  }
  // The names are copied so that the loop does not walk _direct while OnAxis and the listener run.
  std::vector<std::string> names;
  for (const DirectAxis& d : _direct) names.push_back(d.name);
  for (const std::string& n : names) OnAxis(n, 0.0f);
}
