/*
 * Plays one clip at a time on a GameObject and its children, driven by a state machine. The
 * controller supplies parameters, states, transitions and clips; the setters write parameters into
 * _values, while Play leaves a request. Tick works in a fixed order: take the request, try one
 * transition, advance _time, write the curve values, then fire the events passed. Enter switches
 * state, has Bind resolve the curves to objects and components, and captures the values on show so
 * Apply can blend from them. Writes and event handlers can call back into this component, so later
 * steps work on copies and recheck its state.
 */
#include "anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "anim/AnimatorController.h"
#include "anim/AnimatorFieldAccess.h"
#include "anim/AnimatorLibrary.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "core/Time.h"

REGISTER_COMPONENT(Animator);

namespace {

constexpr const char* kUpdateModeNames[] = {"FromController", "Normal", "UnscaledTime"};
// Given as wantedType, it turns off the type check in Param.
constexpr int kAnyType = -1;

// Built on first use, so it does not depend on the start-up order of other static objects.
// OnEnable adds and OnDisable removes, so it follows the order of enabling.
std::vector<Animator*>& RunningList() {
  static std::vector<Animator*> list;
  return list;
}

}  // namespace

std::span<const char* const> EnumNamesOf(AnimatorUpdateMode) { return kUpdateModeNames; }

const std::vector<Animator*>& Animator::Running() { return RunningList(); }

// The operations registered here carry one string, which is why setting a bool is split into two
// of them.
void Animator::DeclareFields(FieldVisitor& v) {
  v.Field("controller", _controllerName);
  v.Field("speed", _speed);
  v.Field("updateMode", _updateMode);
  v.Field("keepStateOnDisable", _keepStateOnDisable);
  v.MethodArg("SetTrigger", [this](const std::string& n) { SetTrigger(n); });
  v.MethodArg("ResetTrigger", [this](const std::string& n) { ResetTrigger(n); });
  v.MethodArg("SetBoolTrue", [this](const std::string& n) { SetBool(n, true); });
  v.MethodArg("SetBoolFalse", [this](const std::string& n) { SetBool(n, false); });
  v.MethodArg("Play", [this](const std::string& n) { Play(n); });
}

std::string Animator::Where() const {
  return "animator on '" + gameObject().path() + "'" + (_controller ? " (" + _controller->name + ")" : std::string());
}

// The key, not the text, decides whether a message was already logged, so a problem met every
// frame is logged once. Prefixes such as "param:" and "state:" keep a parameter and a state of the
// same name apart.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
  if (_warned.insert(key).second) Log::Warning(Where() + ": " + message);
}

// A controller set before Awake wins over the stored name. If loading fails, ResetToDefault leaves
// _state at -1 and Tick does nothing.
void Animator::Awake() {
  if (!_controller && !_controllerName.empty()) {
    _controller = AnimatorLibrary::Get(_controllerName);
    if (!_controller) WarnOnce("controller", "controller '" + _controllerName + "' could not be loaded; nothing plays");
  }
  ResetToDefault();
}

void Animator::OnEnable() { RunningList().push_back(this); }

void Animator::OnDisable() {
  auto& list = RunningList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // With _keepStateOnDisable the state, time, parameters and a waiting Play survive until the
  // component is enabled again.
  if (!_keepStateOnDisable) {
    _hasPendingPlay = false;
    ResetToDefault();
  }
}

// Null is accepted and stops playback. A waiting Play is dropped because its name was checked
// against the previous controller, and parameter values go back to the new controller's defaults.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _controllerName = _controller ? _controller->name : std::string();
  _hasPendingPlay = false;
  ResetToDefault();
}

void Animator::ResetToDefault() {
  _values.clear();
  _bindings.clear();
  _from.clear();
  _hasFrom.clear();
  _blendDuration = 0.0f;
  _blendTime = 0.0f;
  _time = 0.0f;
  // FireEvents leaves out its lower bound, so starting below 0 lets an event at time 0 fire on the
  // first Tick.
  _eventFrom = -1.0f;
  _entered = true;
  _state = -1;
  if (!_controller) return;
  // Filled in the order of params, so an index from FindParam fits both lists.
  for (const auto& p : _controller->params) _values.push_back(p.defaultValue);
  _state = _controller->defaultState;
  Bind();
}

bool Animator::usesUnscaledTime() const {
  if (_updateMode == AnimatorUpdateMode::UnscaledTime) return true;
  if (_updateMode == AnimatorUpdateMode::Normal) return false;
  return _controller && _controller->unscaledTime;
}

float Animator::FrameDelta() const { return usesUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime(); }

std::string_view Animator::currentState() const {
  if (!_controller || _state < 0) return {};
  return _controller->states[static_cast<size_t>(_state)].name;
}

// Does not wrap for loops: 3 s into a 2 s clip gives 1.5. A state without a clip, or with one of
// no length, gives 1, so an exit time up to 1 is met at once.
float Animator::normalizedTime() const {
  const AnimatorClip* clip = _controller ? _controller->ClipOf(_state) : nullptr;
  if (!clip || clip->length <= 0.0f) return 1.0f;
  return _time / clip->length;
}

// ---- parameters ----

int Animator::Param(std::string_view name, int wantedType, const char* what) const {
  // The result is an index into _values, or -1 after a warning; setters then do nothing and
  // getters return false or 0.
  if (!_controller) {
    WarnOnce("no-controller", std::string(what) + " '" + std::string(name) + "' ignored: no controller");
    return -1;
  }
  const int i = _controller->FindParam(name);
  if (i < 0) {
    WarnOnce("param:" + std::string(name), std::string(what) + ": no parameter '" + std::string(name) + "'");
    return -1;
  }
  const AnimatorParamType type = _controller->params[static_cast<size_t>(i)].type;
  const bool number = type == AnimatorParamType::Int || type == AnimatorParamType::Float;
  const bool wantNumber = wantedType == static_cast<int>(AnimatorParamType::Int) ||
                          wantedType == static_cast<int>(AnimatorParamType::Float);
  // Int and Float stand in for each other because both are stored as floats. SetFloat on an Int
  // parameter passes; SetBool on it warns and gives -1.
  if (wantedType != kAnyType && static_cast<int>(type) != wantedType && !(number && wantNumber)) {
    WarnOnce("type:" + std::string(name),
             std::string(what) + ": parameter '" + std::string(name) + "' is of another type");
    return -1;
  }
  return i;
}

// The value stays at 1 until TakeTransition uses it, ResetTrigger clears it or the animator
// resets. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Trigger), "SetTrigger");
  if (i >= 0) _values[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Trigger), "ResetTrigger");
  if (i >= 0) _values[static_cast<size_t>(i)] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Bool), "SetBool");
  if (i >= 0) _values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Bool), "GetBool");
  return i >= 0 && _values[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Int), "SetInteger");
  if (i >= 0) _values[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Int), "GetInteger");
  // SetFloat may have stored a fraction in an Int parameter; 2.7 reads back as 3.
  return i >= 0 ? static_cast<int>(std::lround(_values[static_cast<size_t>(i)])) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Float), "SetFloat");
  if (i >= 0) _values[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Param(name, static_cast<int>(AnimatorParamType::Float), "GetFloat");
  return i >= 0 ? _values[static_cast<size_t>(i)] : 0.0f;
}

// Checks the name now but changes state at the next Tick, so an event handler can call it without
// switching the clip being played. A second call before that Tick replaces the first.
void Animator::Play(std::string_view state, float normalizedTime) {
  if (!_controller) {
    WarnOnce("no-controller", "Play '" + std::string(state) + "' ignored: no controller");
    return;
  }
  if (_controller->FindState(state) < 0) {
    WarnOnce("state:" + std::string(state), "Play: no state '" + std::string(state) + "'");
    return;
  }
  _pendingPlay = std::string(state);
  _pendingTime = normalizedTime;
  _hasPendingPlay = true;
}

// ---- states ----

void Animator::Bind() {
  // Keeps one binding per curve, in curve order, because Enter and Apply pair them by index. A
  // curve that cannot be resolved gets a placeholder with ok false, so those after it do not
  // shift.
  _bindings.clear();
  const AnimatorClip* clip = _controller ? _controller->ClipOf(_state) : nullptr;
  if (!clip) return;
  for (const AnimatorCurve& curve : clip->curves) {
    Binding b;
    GameObject* obj = curve.path.empty() ? &gameObject() : gameObject().FindChild(curve.path);
    if (!obj) {
      WarnOnce("path:" + curve.path, "clip '" + clip->name + "': no object '" + curve.path + "' below it");
      _bindings.push_back(b);
      continue;
    }
    b.object.Reset(obj);
    b.field = curve.field;
    b.element = curve.element;
    if (curve.property == AnimatorProperty::Field || curve.property == AnimatorProperty::Enabled) {
      // Takes the first component that fits. An empty component name matches any type; a Field
      // curve also needs the component to have that field and element.
      auto find = [&](const std::string& field, int element) -> Component* {
        for (auto& c : obj->components()) {
          if (!curve.component.empty() && curve.component != c->TypeName()) continue;
          if (curve.property == AnimatorProperty::Enabled || AnimatorFieldAccess::Has(*c, field, element)) {
            return c.get();
          }
        }
        return nullptr;
      };
      Component* c = find(curve.field, curve.element);
      if (!c && curve.field == "alpha" && curve.component.empty()) {
        // No component with an "alpha" of its own (a canvas group): fade the first colour.
        c = find("color", 3);
        // The replacement is kept in the binding and the curve stays unchanged, so field access
        // must go through b.field and b.element.
        b.field = "color";
        b.element = 3;
      }
      b.component.Reset(c);
      if (!b.component) {
        WarnOnce(
            "prop:" + curve.path + ":" + curve.propertyName,
            "clip '" + clip->name + "': '" + obj->path() + "' has nothing to animate as '" + curve.propertyName + "'");
        _bindings.push_back(b);
        continue;
      }
    }
    b.ok = true;
    _bindings.push_back(b);
  }
}

// Gives the current value in the same shape as the curve's values, ready for blending. False means
// the target is unresolved or gone, and Enter then has no start value for that curve.
bool Animator::Read(const AnimatorCurve& curve, const Binding& b, AnimatorValue& out) const {
  GameObject* obj = b.object.get();
  if (!b.ok || !obj) return false;
  // Keys of one number without an element drive a single axis: x is read for position and scale, z
  // for rotation. A curve without keys is read the same way.
  const int keyCount = curve.keys.empty() ? 1 : curve.keys.front().value.count;
  auto vec = [&](Vector3 v, int element) {
    const float f[3] = {v.x, v.y, v.z};
    if (element >= 0) {
      out.v[0] = f[element];
      out.count = 1;
    } else {
      out.v = {f[0], f[1], f[2], 0.0f};
      out.count = 3;
    }
  };
  switch (curve.property) {
    case AnimatorProperty::Position:
      vec(obj->transform().localPosition(), curve.element >= 0 || keyCount != 1 ? curve.element : 0);
      return true;
    case AnimatorProperty::Scale:
      vec(obj->transform().localScale(), curve.element >= 0 || keyCount != 1 ? curve.element : 0);
      return true;
    case AnimatorProperty::Rotation:
      vec(obj->transform().localEulerAngles(), curve.element >= 0 || keyCount != 1 ? curve.element : 2);
      return true;
    case AnimatorProperty::Active:
      out.v[0] = obj->activeSelf() ? 1.0f : 0.0f;
      out.count = 1;
      return true;
    case AnimatorProperty::Enabled: {
      Component* c = b.component.get();
      if (!c) return false;
      out.v[0] = c->enabled() ? 1.0f : 0.0f;
      out.count = 1;
      return true;
    }
    case AnimatorProperty::Field: {
      Component* c = b.component.get();
      return c && AnimatorFieldAccess::Get(*c, b.field, b.element, out);
    }
  }
  return false;
}

void Animator::Write(const AnimatorCurve& curve, const Binding& b, const AnimatorValue& value) {
  GameObject* obj = b.object.get();
  if (!b.ok || !obj) return;
  // Starts from the current vector so axes the curve does not drive keep their values. A single 2
  // turns a scale of (1, 1, 1) into (2, 2, 1), but a position of (1, 1, 1) into (2, 1, 1).
  auto vec = [&](Vector3 v, bool uniform) {
    float f[3] = {v.x, v.y, v.z};
    if (curve.element >= 0) {
      f[curve.element] = value.v[0];
    } else if (value.count == 1) {
      f[0] = value.v[0];
      if (uniform) f[1] = value.v[0];  // a single number scales x and y alike
    } else {
      for (int i = 0; i < std::min(3, value.count); ++i) f[i] = value.v[static_cast<size_t>(i)];
    }
    return Vector3{f[0], f[1], f[2]};
  };
  Transform& t = obj->transform();
  switch (curve.property) {
    case AnimatorProperty::Position: t.SetLocalPosition(vec(t.localPosition(), false)); break;
    case AnimatorProperty::Scale: t.SetLocalScale(vec(t.localScale(), true)); break;
    case AnimatorProperty::Rotation: {
      Vector3 e = t.localEulerAngles();
      // A single number means a turn about z; vec would put it on x.
      if (curve.element < 0 && value.count == 1) {
        e.z = value.v[0];
      } else {
        e = vec(e, false);
      }
      t.SetLocalEulerAngles(e);
      break;
    }
    case AnimatorProperty::Active: {
      const bool on = value.v[0] >= 0.5f;
      // Called on a change only, so an unchanged value does not repeat the switch every Tick.
      if (obj->activeSelf() != on) obj->SetActive(on);
      break;
    }
    case AnimatorProperty::Enabled:
      if (Component* c = b.component.get()) {
        const bool on = value.v[0] >= 0.5f;
        if (c->enabled() != on) c->SetEnabled(on);
      }
      break;
    case AnimatorProperty::Field:
      if (Component* c = b.component.get()) AnimatorFieldAccess::Set(*c, b.field, b.element, value);
      break;
  }
}

void Animator::Enter(int state, float blendSeconds, float normalizedTimeAt) {
  _state = state;
  // Must come before the reads below, which go through the new state's bindings.
  Bind();
  const AnimatorClip* clip = _controller->ClipOf(_state);
  _from.assign(_bindings.size(), AnimatorValue{});
  _hasFrom.assign(_bindings.size(), false);
  _blendTime = 0.0f;
  _blendDuration = blendSeconds > 0.0f ? blendSeconds : 0.0f;
  if (_blendDuration > 0.0f && clip) {
    // Captures what the objects show now, not the old clip's values, so a change in the middle of
    // a blend carries on from the visible pose.
    for (size_t i = 0; i < _bindings.size(); ++i) _hasFrom[i] = Read(clip->curves[i], _bindings[i], _from[i]);
  }
  _time = clip ? Mathf::Clamp01(normalizedTimeAt) * clip->length : 0.0f;
  // Entering a 1 s clip at 0.5 puts the lower bound at about 0.499999, so an event at 0.5 still
  // fires while earlier ones do not.
  _eventFrom = _time > 0.0f ? _time - 1e-6f : -1.0f;
  _entered = true;
}

bool Animator::ConditionHolds(int param, int mode, float threshold) const {
  // An index outside _values makes the condition false, which also keeps TakeTransition from using
  // it to clear a trigger.
  if (param < 0 || static_cast<size_t>(param) >= _values.size()) return false;
  const float v = _values[static_cast<size_t>(param)];
  switch (static_cast<AnimatorConditionMode>(mode)) {
    case AnimatorConditionMode::If: return v != 0.0f;
    case AnimatorConditionMode::IfNot: return v == 0.0f;
    case AnimatorConditionMode::Greater: return v > threshold;
    case AnimatorConditionMode::Less: return v < threshold;
    case AnimatorConditionMode::Equals: return v == threshold;
    case AnimatorConditionMode::NotEqual: return v != threshold;
  }
  return false;
}

// Takes at most one transition per call. Pass 0 tries those from any state (from is -1), pass 1
// those of the current state; within a pass the first match in list order wins.
bool Animator::TakeTransition() {
  const float norm = normalizedTime();
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : _controller->transitions) {
      if (pass == 0 ? t.from != -1 : t.from != _state) continue;
      // norm keeps growing over loops, so an exit time of 0.9 is met from 90% of the first pass
      // onwards, not just near the end of each pass.
      if (t.exitTime && norm < *t.exitTime) continue;
      bool holds = true;
      for (const AnimatorCondition& c : t.conditions) {
        holds = holds && ConditionHolds(c.param, static_cast<int>(c.mode), c.threshold);
      }
      if (!holds) continue;
      // Triggers are used up once all conditions hold, even if the next check skips the
      // transition. Transitions tried after that see them as 0.
      for (const AnimatorCondition& c : t.conditions) {
        if (_controller->params[static_cast<size_t>(c.param)].type == AnimatorParamType::Trigger) {
          _values[static_cast<size_t>(c.param)] = 0.0f;
        }
      }
      // Without this, an any-state transition whose condition stays true would restart its state
      // on every Tick.
      if (t.from == -1 && t.to == _state && !t.toSelf) continue;  // already there
      Enter(t.to, t.duration, 0.0f);
      return true;
    }
  }
  return false;
}

void Animator::Apply(float clipTime) {
  // A written value may deactivate this object (and reset the animator): work on copies.
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const AnimatorClip* clip = keep->ClipOf(_state);
  if (!clip) return;
  const std::vector<Binding> bindings = _bindings;
  const std::vector<AnimatorValue> from = _from;
  const std::vector<bool> hasFrom = _hasFrom;
  // 0.05 s into a 0.2 s blend gives 0.25, a quarter of the way from the captured value to the
  // curve's. Without a blend the curve counts in full.
  const float w = _blendDuration > 0.0f ? Mathf::Clamp01(_blendTime / _blendDuration) : 1.0f;
  for (size_t i = 0; i < bindings.size() && i < clip->curves.size(); ++i) {
    const AnimatorCurve& curve = clip->curves[i];
    AnimatorValue v = curve.Evaluate(clipTime);
    // Discrete curves switch at once, as do curves whose start value is absent or has fewer
    // numbers than the curve gives.
    if (w < 1.0f && i < hasFrom.size() && hasFrom[i] && !curve.discrete() && from[i].count >= v.count) {
      v = AnimatorValue::Lerp(from[i], v, w);
    }
    Write(curve, bindings[i], v);
  }
}

// Fires events later than from, up to and including to. One Tick's end is the next one's start, so
// leaving out from keeps an event on the border from firing twice.
void Animator::FireEvents(const AnimatorClip& clip, float from, float to) {
  if (clip.events.empty() || to <= from) return;
  auto fire = [&](const AnimatorEvent& e) {
    if (!gameObject().SendMessage(e.method, e.arg, e.hasArg)) {
      WarnOnce("event:" + e.method, "clip '" + clip.name + "': no operation '" + e.method + "' on the object");
    }
    // A handler may switch this component off; the remaining events of the step are then dropped.
    return isActiveAndEnabled();
  };
  // Both bounds stop at the clip's end. Once playback has passed it the range is empty, so an
  // event at the end does not repeat.
  if (!clip.loop || clip.length <= 0.0f) {
    const float end = clip.length;
    from = std::min(from, end);
    to = std::min(to, end);
    for (const AnimatorEvent& e : clip.events) {
      if (e.time > from && e.time <= to && !fire(e)) return;
    }
    return;
  }
  // Each pass through the loop fires its events once; a huge step is capped.
  const float len = clip.length;
  // _time runs on over loops, so an event's moment is its cycle's start plus its own time. For a 2
  // s clip with from 1.9 and to 4.6, cycles 0 to 2 are checked and an event at 0.5 fires for 2.5
  // and 4.5.
  const int first = static_cast<int>(std::floor(std::max(from, 0.0f) / len));
  const int last = std::min(first + 64, static_cast<int>(std::floor(to / len)));
  for (int cycle = first; cycle <= last; ++cycle) {
    const float base = static_cast<float>(cycle) * len;
    for (const AnimatorEvent& e : clip.events) {
      const float at = base + e.time;
      if (at > from && at <= to && !fire(e)) return;
    }
  }
}

void Animator::Tick(float deltaSeconds) {
  if (!_controller || _state < 0) return;
  // TakeTransition runs right after this, so a state started by Play can be left again in the same
  // Tick.
  if (_hasPendingPlay) {
    _hasPendingPlay = false;
    const int s = _controller->FindState(_pendingPlay);
    if (s >= 0) Enter(s, 0.0f, _pendingTime);
  }
  TakeTransition();
  // The blend follows the component's speed, the clip also the state's: 0.1 s at speed 2 in a
  // state of speed 0.5 adds 0.2 to _blendTime and 0.1 to _time.
  const float step = std::max(0.0f, deltaSeconds) * _speed;
  // The first Tick in a state takes its lower bound from _eventFrom, so events at the starting
  // time are included.
  const float from = _entered ? _eventFrom : _time;
  _entered = false;
  _time += step * _controller->states[static_cast<size_t>(_state)].speed;
  if (_blendDuration > 0.0f) _blendTime += step;
  const AnimatorClip* clip = _controller->ClipOf(_state);
  if (!clip) return;
  // Keeps the controller, and the clip it owns, alive if a write or an event handler calls
  // SetController.
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const int state = _state;
  Apply(clip->ClipTime(_time));
  // A written value may have reset the animator or switched it off, and this clip's events should
  // then not fire.
  if (_state != state || !isActiveAndEnabled()) return;
  FireEvents(*clip, from, _time);
}
