/*
 * Decides each frame from the horizontal distance whether the piglin walks or swings, and tells
 * the animator through two flags. The blow itself comes later, when the animation event calls
 * OnAttack, so Update never hurts the hero.
 */
#include "world/enemies/PiglinCtrl.h"

#include <cmath>

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "world/base/IKnockDown.h"
#include "world/enemies/EnemyContact.h"

REGISTER_COMPONENT(PiglinCtrl);

void PiglinCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_myAnim", _myAnim);
  v.Method("OnAttack", [this] { OnAttack(); });
  v.Method("OnRemovePlayer", [this] { OnRemovePlayer(); });
}

void PiglinCtrl::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void PiglinCtrl::SetFlags(bool move, bool attack) {
  Animator* anim = _myAnim.get();
  if (!anim) return;
  anim->SetBool(kMove, move);
  anim->SetBool(kAttack, attack);
}

void PiglinCtrl::Update() {
  GameObject* hero = _player.get();
  if (!hero) {
    SetFlags(false, false);
    return;
  }
  const float dx = transform().position().x - hero->transform().position().x;
  transform().SetEulerAngles({0.0f, dx > 0.0f ? 0.0f : 180.0f, 0.0f});
  if (std::fabs(dx) > kReach) {
    // At rotation 0 this is (-1, 0, 0), at 180 it is (1, 0, 0): given the turn above, it points at
    // the hero both times.
    const Vector3 left = transform().right() * -1.0f;
    transform().Translate(left * (kSpeed * Time::deltaTime()));
    SetFlags(true, false);
  } else {
    SetFlags(false, true);
  }
}

void PiglinCtrl::OnAttack() {
  GameObject* hero = _player.get();
  if (!hero) return;
  IKnockDown* target = IKnockDown::Of(*hero);
  if (!target) return;
  // Reached only for a hero that can be knocked down; another one stays the target. The next
  // Update then finds no hero and clears both flags.
  _player.Reset();
  EnemyContact::PlayEffect("Piglin_Club");
  target->OnBeHit();
}
