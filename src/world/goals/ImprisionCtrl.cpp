/*
 * Frees a caged figure: opening fades the lock's sprite with a tween whose completion starts the
 * cheer, and without a lock the cheer starts directly. Both paths end in Cheer, which marks the
 * figure as freed even when it has no skeleton to animate.
 */
#include "world/goals/ImprisionCtrl.h"

#include <string>

#include "anim/SkeletonAnimation.h"
#include "anim/Tween.h"
#include "core/FieldVisitor.h"
#include "core/Random.h"
#include "render/SpriteRenderer.h"

REGISTER_COMPONENT(ImprisionCtrl);

void ImprisionCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_lockIron", _lockIron);
  v.Method("OnOpenLock", [this] { OnOpenLock(); });
}

void ImprisionCtrl::Start() {
  if (SkeletonAnimation* friendSkel = _skeleton.get()) friendSkel->SetColor(Color(0.5f, 0.0f, 1.0f, 1.0f));
}

void ImprisionCtrl::OnOpenLock() {
  if (_opening) return;  // the lock opens once
  _opening = true;
  SpriteRenderer* lock = _lockIron.get();
  if (!lock) {
    Cheer();
    return;
  }
  // The tween's callbacks run in later frames, so they hold a handle and check it in case the lock
  // is gone.
  const Handle<SpriteRenderer> h(lock);
  Color clear = lock->color();
  clear.a = 0.0f;
  Tween::ToColor([h] { return h ? h->color() : Color(); },
                 [h](Color c) {
                   if (SpriteRenderer* s = h.get()) s->SetColor(c);
                 },
                 clear, kFadeSeconds)
      .SetLink(*this)
      .OnComplete([this] { Cheer(); });
}

void ImprisionCtrl::Cheer() {
  _freed = true;
  if (SkeletonAnimation* friendSkel = _skeleton.get()) {
    // The upper bound is exclusive, so the number is 1, 2 or 3.
    friendSkel->SetAnimation("Win" + std::to_string(Random::Range(1, 4)), true);
  }
}
