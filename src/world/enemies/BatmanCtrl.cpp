/*
 * Flies a bat between two points and drops eggs from a pool on a random timer. Start fills the
 * queue with inactive copies; a drop takes the front one, and the egg's callback brings it back
 * through TakePool. A missing point counts as the world origin.
 */
#include "world/enemies/BatmanCtrl.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "world/enemies/EggCtrl.h"

REGISTER_COMPONENT(BatmanCtrl);

namespace {
Vector2 Flat(const GameObject* obj) {
  if (!obj) return Vector2::zero();
  const Vector3 p = obj->transform().position();
  return {p.x, p.y};
}
}  // namespace

void BatmanCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_batman", _batman);
  v.Field("_pointA", _pointA);
  v.Field("_pointB", _pointB);
  v.Field("_prfEgg", _prfEgg);
}

void BatmanCtrl::Start() {
  if (GameObject* prefab = _prfEgg.get()) {
    Handle<BatmanCtrl> self(this);
    for (int i = 0; i < kEggs; ++i) {
      GameObject* copy = GameObject::Instantiate(*prefab, &gameObject());
      EggCtrl* egg = copy ? copy->GetComponent<EggCtrl>() : nullptr;
      if (!egg) continue;
      // The callback is set while the egg is still on its way into the pool, so every queued egg
      // can return itself.
      egg->OnSetEvt([self](EggCtrl* e) {
        if (BatmanCtrl* bat = self.get()) bat->TakePool(e);
      });
      _allEgg.emplace_back(egg);
      copy->SetActive(false);
    }
  }
  _isPointA = true;
  _target = Flat(_pointA.get());
  _timeFire = Random::Range(3.0f, 6.0f);
}

void BatmanCtrl::Update() {
  GameObject* bat = _batman.get();
  if (!bat) return;
  const float dt = Time::deltaTime();
  Vector2 at = Flat(bat);
  const Vector2 to = _target - at;
  const float step = kSpeed * dt;
  // The last step is cut to the target, so the bat can't overshoot it and swing around it.
  at = to.magnitude() <= step ? _target : at + to.normalized() * step;
  bat->transform().SetPosition({at.x, at.y, 0.0f});

  _countFire += dt;
  if (_countFire >= _timeFire) {
    _countFire = 0.0f;
    _timeFire = Random::Range(2.0f, 6.0f);
    while (!_allEgg.empty() && !_allEgg.front()) _allEgg.pop_front();
    // With all eggs out, this drop is skipped and the next try waits for the new period.
    if (!_allEgg.empty()) {
      EggCtrl* egg = _allEgg.front().get();
      _allEgg.pop_front();
      egg->gameObject().SetActive(true);
      // Placed after the bat's move of this frame and before OnDrop, so the fall starts at the bat
      // and not where the egg last lay.
      egg->transform().SetPosition(bat->transform().position());
      egg->OnDrop();
    }
  }

  if (Vector2::Distance(Flat(bat), _target) <= kArrive) {
    _isPointA = !_isPointA;
    _target = Flat(_isPointA ? _pointA.get() : _pointB.get());
    Vector3 e = bat->transform().localEulerAngles();
    e.y = _isPointA ? 0.0f : 180.0f;
    bat->transform().SetLocalEulerAngles(e);
  }
}

void BatmanCtrl::TakePool(EggCtrl* egg) {
  if (!egg) return;
  for (const Handle<EggCtrl>& queued : _allEgg) {
    // An egg reported twice must stay queued once, or two drops could take the same one.
    if (queued.get() == egg) return;
  }
  _allEgg.emplace_back(egg);
  egg->gameObject().SetActive(false);
}
