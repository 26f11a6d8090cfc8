/*
 * Moves the fish towards `_target` each frame and draws the next target on arrival, so the fish
 * turns only between legs, not during one.
 */
#include "world/enemies/FishCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"

REGISTER_COMPONENT(FishCtrl);

void FishCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_min", _min);
  v.Field("_max", _max);
  v.Field("_fish", _fish);
}

Vector2 FishCtrl::RandomPoint() const {
  const GameObject* lo = _min.get();
  const GameObject* hi = _max.get();
  // With a corner gone the current target is kept.
  if (!lo || !hi) return _target;
  const Vector3 a = lo->transform().position();
  const Vector3 b = hi->transform().position();
  return {Random::Range(a.x, b.x), Random::Range(a.y, b.y)};
}

void FishCtrl::Start() { _target = RandomPoint(); }

void FishCtrl::Update() {
  GameObject* fish = _fish.get();
  if (!fish) return;
  const Vector3 p = fish->transform().position();
  Vector2 at{p.x, p.y};
  const Vector2 to = _target - at;
  const float step = kSpeed * Time::deltaTime();
  // The last step lands exactly on the target instead of passing it: at 0.02 s a frame the step is
  // 0.01. It also avoids normalizing a zero vector when the fish is already there.
  at = to.magnitude() <= step ? _target : at + to.normalized() * step;
  fish->transform().SetPosition({at.x, at.y, 0.0f});
  if (Vector2::Distance(at, _target) > kArrive) return;
  _target = RandomPoint();
  Vector3 e = fish->transform().localEulerAngles();
  e.y = _target.x > at.x ? 0.0f : 180.0f;
  fish->transform().SetLocalEulerAngles(e);
}
