/*
 * Sets off the launcher's animation when a player object enters the zone: Start finds the parent's
 * Animator, and the contact counter lets only an object's first collider through.
 */
#include "world/traps/AutoArrow.h"

#include "anim/Animator.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(AutoArrow);

void AutoArrow::Start() {
  Transform* parent = transform().parent();
  _myAnim.Reset(parent ? parent->gameObject().GetComponent<Animator>() : nullptr);
}

void AutoArrow::OnTriggerEnter2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (!obj.CompareTag(Const::TAG_PLAYER)) return;
  if (!_inside.Enter(obj)) return;
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kTrigger);
}

void AutoArrow::OnTriggerExit2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  // Exits use the same tag test as entries to keep the count balanced; a missed exit would leave
  // the object counted as inside.
  if (obj.CompareTag(Const::TAG_PLAYER)) _inside.Exit(obj);
}
