/*
 * Builds tweens as closures on a TweenCore and hands them out as small handles. A factory fills in
 * start, apply and applyEnd, Make registers the core with the TweenManager, and the setters and
 * controls then act on that same core. start captures the beginning value where there is a getter
 * and resolves a relative end, so it has to run before apply and applyEnd. Transform tweens
 * capture a raw Transform pointer and carry a life token as their link. On a handle without a
 * core, setters and controls do nothing and queries return false, zero or null.
 */
#include "anim/Tween.h"

#include <cmath>

#include "anim/TweenCore.h"
#include "anim/TweenManager.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Transform.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;

// NaN, infinite, zero and negative durations all become 0.
float SafeDuration(float d) { return std::isfinite(d) && d > 0.0f ? d : 0.0f; }

// k is not clamped in these overloads: from 0 to 10, a k of 1.1 gives 11.
Vector2 Lerp(Vector2 a, Vector2 b, float k) { return a + (b - a) * k; }
Vector3 Lerp(Vector3 a, Vector3 b, float k) { return a + (b - a) * k; }
float Lerp(float a, float b, float k) { return a + (b - a) * k; }
Color Lerp(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
// For Color this overload wins over the template below, so Color needs no operator+.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
T Add(T a, T b) {
  return a + b;
}

// A tween of a value read by `get` and written by `set`: start and end live in a state
// shared by the closures.
template <class T, class LerpFn>
std::shared_ptr<TweenCore> ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                      LerpFn lerp) {
  // Shared because std::function copies its closure: what start writes here must be seen by apply
  // and applyEnd.
  struct Values {
    T from{};
    T to{};
  };
  auto values = std::make_shared<Values>();
  values->to = end;
  auto core = std::make_shared<TweenCore>();
  core->duration = SafeDuration(duration);
  // Without a getter, from stays T{}. A relative end is added in place (from 3, end 2 gives 5), so
  // a second call would add the start value again.
  core->start = [get, values](bool relative) {
    if (get) values->from = get();
    if (relative) values->to = Add(values->from, values->to);
  };
  core->apply = [set, values, lerp](float k) {
    if (set) set(lerp(values->from, values->to, k));
  };
  // Writes the end value itself, since a lerp at k = 1 can miss it by a rounding error.
  core->applyEnd = [set, values] {
    if (set) set(values->to);
  };
  return core;
}

template <class T>
std::shared_ptr<TweenCore> ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  // The lambda lets overload resolution pick the Lerp for T; the bare overloaded name could not be
  // deduced as LerpFn.
  return ValueTween<T>(std::move(get), std::move(set), end, duration, [](T a, T b, float k) { return Lerp(a, b, k); });
}

// Links a Transform tween to its object and makes the Transform its target.
std::shared_ptr<TweenCore> OnTransform(Transform& t, std::shared_ptr<TweenCore> core) {
  // The closures do not keep the Transform alive, so the tween needs the object's life token to
  // learn that it is gone.
  core->target = &t;
  core->link = t.gameObject().lifeToken();
  core->linked = true;
  return core;
}

// Adds a share of each axis's signed difference instead of interpolating the raw angles. From 350
// to 10 with a difference of 20, k = 0.5 gives 360 rather than 180. Values on the way may
// therefore differ from the target by full turns, while applyEnd sets the target angles as given.
Vector3 ShortestLerp(Vector3 a, Vector3 b, float k) {
  return {a.x + Mathf::DeltaAngle(a.x, b.x) * k, a.y + Mathf::DeltaAngle(a.y, b.y) * k,
          a.z + Mathf::DeltaAngle(a.z, b.z) * k};
}

}  // namespace

Tween Tween::Make(std::shared_ptr<TweenCore> core) {
  // Add has to come before the move, which leaves core null. The tween is thus registered before
  // the caller chains any setting.
  TweenManager::Instance().Add(core);
  return Tween(std::move(core));
}

// ---- Transform tweens ----

Tween Tween::Move(Transform& t, Vector3 to, float duration) {
  Transform* tr = &t;
  // The getter runs in start, not here, so the move begins from wherever the Transform is at that
  // time.
  return Make(OnTransform(
      t, ValueTween<Vector3>([tr] { return tr->position(); }, [tr](Vector3 v) { tr->SetPosition(v); }, to, duration)));
}

Tween Tween::MoveX(Transform& t, float to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<float>([tr] { return tr->position().x; },
                                               [tr](float x) {
                                                 // Reads the position afresh at each step and
                                                 // replaces one axis, so other code or a MoveY tween
                                                 // can change the remaining axes meanwhile. The other
                                                 // single-axis moves work the same way.
                                                 Vector3 p = tr->position();
                                                 p.x = x;
                                                 tr->SetPosition(p);
                                               },
                                               to, duration)));
}

Tween Tween::MoveY(Transform& t, float to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<float>([tr] { return tr->position().y; },
                                               [tr](float y) {
                                                 Vector3 p = tr->position();
                                                 p.y = y;
                                                 tr->SetPosition(p);
                                               },
                                               to, duration)));
}

Tween Tween::LocalMove(Transform& t, Vector3 to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<Vector3>([tr] { return tr->localPosition(); },
                                                 [tr](Vector3 v) { tr->SetLocalPosition(v); }, to, duration)));
}

Tween Tween::LocalMoveX(Transform& t, float to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<float>([tr] { return tr->localPosition().x; },
                                               [tr](float x) {
                                                 Vector3 p = tr->localPosition();
                                                 p.x = x;
                                                 tr->SetLocalPosition(p);
                                               },
                                               to, duration)));
}

Tween Tween::LocalMoveY(Transform& t, float to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<float>([tr] { return tr->localPosition().y; },
                                               [tr](float y) {
                                                 Vector3 p = tr->localPosition();
                                                 p.y = y;
                                                 tr->SetLocalPosition(p);
                                               },
                                               to, duration)));
}

Tween Tween::Scale(Transform& t, Vector3 to, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(t, ValueTween<Vector3>([tr] { return tr->localScale(); },
                                                 [tr](Vector3 v) { tr->SetLocalScale(v); }, to, duration)));
}

// Every axis gets the same end value, so (1, 2, 1) scaled to 3 ends at (3, 3, 3). When relative,
// the value is added per axis: 1 turns (1, 2, 1) into (2, 3, 2).
Tween Tween::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween Tween::Rotate(Transform& t, Vector3 toEuler, float duration) {
  Transform* tr = &t;
  return Make(
      OnTransform(t, ValueTween<Vector3>([tr] { return tr->eulerAngles(); }, [tr](Vector3 e) { tr->SetEulerAngles(e); },
                                         toEuler, duration, ShortestLerp)));
}

Tween Tween::LocalRotate(Transform& t, Vector3 toEuler, float duration) {
  Transform* tr = &t;
  return Make(OnTransform(
      t, ValueTween<Vector3>([tr] { return tr->localEulerAngles(); }, [tr](Vector3 e) { tr->SetLocalEulerAngles(e); },
                             toEuler, duration, ShortestLerp)));
}

Tween Tween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  auto rest = std::make_shared<Vector3>();
  // At least one half-wave, because with zero swings the sine would stay at 0 and nothing would
  // move.
  int swings = vibrato > 0 ? vibrato : 1;
  float back = Mathf::Clamp01(elasticity);
  auto core = std::make_shared<TweenCore>();
  core->duration = SafeDuration(duration);
  // The sine and the fade below already shape the motion, so k should advance evenly; a later
  // SetEase still replaces this.
  core->ease = Ease::Linear;
  // Ignores the relative flag, since a punch is already an offset from the rest scale.
  core->start = [tr, rest](bool) { *rest = tr->localScale(); };
  // Out to the punch and back, `swings` half-waves that fade out; the swings past the rest
  // scale are scaled by the elasticity.
  core->apply = [tr, rest, punch, swings, back](float k) {
    // With 2 swings and an elasticity of 0.5, k = 0.25 gives a wave of 1 and 0.75 of the punch; k
    // = 0.75 gives -1, halved to -0.5, and so -0.125 of the punch.
    float wave = std::sin(k * kPi * static_cast<float>(swings));
    if (wave < 0.0f) wave *= back;
    tr->SetLocalScale(*rest + punch * (wave * (1.0f - k)));
  };
  core->applyEnd = [tr, rest] { tr->SetLocalScale(*rest); };
  return Make(OnTransform(t, core));
}

// ---- getter and setter tweens ----

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // Either function may be empty: without a getter the tween begins at 0, without a setter nothing
  // is written.
  return Make(ValueTween<float>(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                       float duration) {
  return Make(ValueTween<Vector2>(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                       float duration) {
  return Make(ValueTween<Vector3>(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
  return Make(ValueTween<Color>(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> onStep) {
  struct Steps {
    int from = 0;
    int to = 0;
    // Tells whether last holds a reported value, as any int, 0 included, can be the first one.
    bool reported = false;
    int last = 0;
  };
  auto steps = std::make_shared<Steps>();
  steps->from = from;
  steps->to = to;
  // Neighbouring steps often round to the same integer; onStep hears only changes. last is stored
  // before the call, so it is already current while onStep runs.
  auto report = [steps, onStep](int v) {
    if (steps->reported && steps->last == v) return;
    steps->reported = true;
    steps->last = v;
    if (onStep) onStep(v);
  };
  auto core = std::make_shared<TweenCore>();
  core->duration = SafeDuration(duration);
  core->start = [steps](bool relative) {
    // The end becomes an offset: from 10 with to 5 counts up to 15.
    if (relative) steps->to = steps->from + steps->to;
  };
  core->apply = [steps, report](float k) {
    // Double keeps large integers exact, which float does not beyond 16777216, and the subtraction
    // cannot overflow int.
    double v = steps->from + (static_cast<double>(steps->to) - steps->from) * k;
    // Rounds to nearest, halves away from zero: from 0 to 3 at k = 0.5 is 1.5, reported as 2.
    report(static_cast<int>(std::lround(v)));
  };
  // Goes through report as well, so an end value that apply has just reported is not sent twice.
  core->applyEnd = [steps, report] { report(steps->to); };
  return Make(core);
}

// ---- settings ----

Tween& Tween::SetDelay(float seconds) {
  // NaN, infinite and negative delays become 0.
  if (_core) _core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (_core) _core->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (_core) _core->unscaledTime = unscaledTime;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_core) {
    // The stored count is either -1, for any negative input, or at least 1; 0 is raised to 1.
    _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _core->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (_core) _core->relative = relative;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (_core) _core->id = std::move(id);
  return *this;
}

// Leaves the link alone, so a Transform tween stays tied to its object under a new target.
Tween& Tween::SetTarget(const void* target) {
  if (_core) _core->target = target;
  return *this;
}

Tween& Tween::SetLink(const GameObject& owner) { return SetLink(owner.lifeToken()); }

Tween& Tween::SetLink(const Component& owner) { return SetLink(owner.lifeToken()); }

// A tween has one link, so this replaces the one a Transform factory set. The new owner must not
// outlive that Transform, because the closures still point to it.
Tween& Tween::SetLink(const LifeToken& token) {
  if (_core) {
    _core->link = token;
    _core->linked = true;
  }
  return *this;
}

// Replaces any earlier callback, and is ignored once the tween is no longer active.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_core && _core->active()) _core->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (_core && _core->active()) _core->onUpdate = std::move(callback);
  return *this;
}

// ---- control ----

void Tween::Kill(bool complete) {
  if (_core) _core->Kill(complete);
}

void Tween::Pause() {
  // Only sets a flag: a paused tween remains active, so IsActive stays true while IsPlaying turns
  // false.
  if (_core) _core->paused = true;
}

void Tween::Play() {
  if (_core) _core->paused = false;
}

bool Tween::IsActive() const { return _core && _core->active(); }

bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }

bool Tween::IsComplete() const { return _core && _core->state() == TweenCore::State::Complete; }

// The duration given to the factory after SafeDuration; SetDelay and SetLoops do not change it.
float Tween::duration() const { return _core ? _core->duration : 0.0f; }

float Tween::elapsed() const { return _core ? static_cast<float>(_core->elapsed()) : 0.0f; }

// Good for identity comparison only: the type is erased and the pointer does not keep the object
// alive.
const void* Tween::target() const { return _core ? _core->target : nullptr; }
