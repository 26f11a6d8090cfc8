/*
 * Sets the fall trigger on an animator a fixed delay after the hero enters the trigger area.
 */
#include "world/platforms/FallGround.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(FallGround);

void FallGround::DeclareFields(FieldVisitor& v) { v.Field("_myAnim", _myAnim); }

void FallGround::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void FallGround::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  // Nothing cancels the wait: leaving doesn't stop the fall, and a second entry starts a wait of
  // its own.
  StartCoroutine(IEFall());
}

Routine FallGround::IEFall() {
  co_await WaitForSeconds(kFallDelay);
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kFallTrigger);
}
