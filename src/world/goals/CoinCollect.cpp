#include "world/goals/CoinCollect.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "meta/SoundManager.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(CoinCollect);

namespace {
// Towards `target` by at most `maxStep`, stopping on it.
Vector3 MoveTowards(Vector3 from, Vector3 target, float maxStep) {
  const Vector3 d = target - from;
  const float dist = d.magnitude();
  if (dist <= maxStep || dist == 0.0f) return target;
  return from + d * (maxStep / dist);
}

float PlaneDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
}  // namespace

void CoinCollect::DeclareFields(FieldVisitor& v) {
  v.Field("_fxCollect", _fxCollect);
  v.Field("_timeCurve", _timeCurve);
  v.Field("_hasMotion", _hasMotion);
}

void CoinCollect::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  // A second contact during the flight changes nothing (the collider is off by then).
  if (_hasMoveToTarget) return;
  if (auto* own = gameObject().GetComponent<Collider2D>()) own->SetEnabled(false);
  _target.Reset(&other.transform());
  _hasMoveToTarget = true;
  PlaySound(SoundType::Coin_Collect_1);
}

void CoinCollect::Update() {
  if (!_hasMoveToTarget) return;
  Transform* hero = _target.get();
  if (!hero) {
    // The hero went away mid-flight; the coin was counted, so it is collected here.
    Arrive();
    return;
  }
  const Vector3 target = hero->position() + Vector3{0.0f, kTargetHeight, 0.0f};
  const Vector3 here = transform().position();
  if (PlaneDistance(here, target) < kArrival) {
    Arrive();
    return;
  }
  _timeCount += Time::deltaTime();
  const float step = _timeCount / _timeCurve;
  _middlePoint = (here + target) * 0.5f + Vector3{0.0f, kBendHeight, 0.0f};
  m1 = MoveTowards(here, _middlePoint, step);
  m2 = MoveTowards(_middlePoint, target, step);
  transform().SetPosition(MoveTowards(m1, m2, step));
}

void CoinCollect::Arrive() {
  _hasMoveToTarget = false;
  if (ParticleSystem* fx = _fxCollect.get()) {
    // At the root the sparkle outlives the coin.
    fx->gameObject().SetParent(nullptr, true);
    fx->Play();
  }
  gameObject().SetActive(false);
  PlaySound(SoundType::Coin_Collect);
}

void CoinCollect::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}
