#include "world/platforms/ThrowGround.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(ThrowGround);

void ThrowGround::DeclareFields(FieldVisitor& v) {
  v.Field("_myAnim", _myAnim);
  v.Method("OnPlayAnim", [this] { OnPlayAnim(); });
}

void ThrowGround::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void ThrowGround::OnPlayAnim() {
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kPushTrigger);
}
