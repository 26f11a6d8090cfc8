/*
 * Collects the child skeletons once in Start and spends the list in a single scatter when the
 * player first enters the zone. The `_scattered` flag and the disabled collider both keep the
 * flight from starting twice. Each butterfly then belongs to its own tween, which destroys it.
 */
#include "world/enemies/ButterflyCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(ButterflyCtrl);

void ButterflyCtrl::Start() {
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    SkeletonAnimation* b = gameObject().GetChild(i)->GetComponent<SkeletonAnimation>();
    if (!b) continue;
    _allButterfly.emplace_back(b);
    const float s = Random::Range(0.8f, 1.2f);
    b->transform().SetLocalScale({s, s, 1.0f});
    b->SetAnimation(kIdle, true);
    // One draw per butterfly: 0 to 50 mirrors it, a higher number leaves it at 0.
    b->transform().SetLocalEulerAngles({0.0f, Random::Range(0, 100) <= 50 ? 180.0f : 0.0f, 0.0f});
  }
}

void ButterflyCtrl::OnTriggerEnter2D(Collider2D& other) {
  if (_scattered || !other.CompareTag(Const::TAG_PLAYER)) return;
  _scattered = true;
  if (Collider2D* zone = gameObject().GetComponent<Collider2D>()) zone->SetEnabled(false);
  const Vector3 home = transform().position();
  for (const Handle<SkeletonAnimation>& handle : _allButterfly) {
    SkeletonAnimation* b = handle.get();
    if (!b) continue;
    b->SetTimeScale(1.0f);
    b->SetAnimation(kFly, true);
    const Vector2 offset{Random::Range(-20.0f, 20.0f), Random::Range(0.0f, 15.0f)};
    b->transform().SetLocalEulerAngles({0.0f, offset.x > 0.0f ? 0.0f : 180.0f, 0.0f});
    // An offset of (6, 8) has length 10 and takes 5 s; the farthest, (20, 15), has length 25 and
    // takes 12.5 s.
    const float seconds = offset.magnitude() / 10.0f * 5.0f;
    GameObject* obj = &b->gameObject();
    // The goal is measured from the zone's position, not from where the butterfly sat.
    Tween::Move(b->transform(), {home.x + offset.x, home.y + offset.y, 0.0f}, seconds)
        .SetLink(b->gameObject())
        .OnComplete([h = Handle<GameObject>(obj)] {
          if (GameObject* o = h.get()) GameObject::Destroy(o);
        });
  }
}
