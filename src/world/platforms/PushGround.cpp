#include "world/platforms/PushGround.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(PushGround);

void PushGround::DeclareFields(FieldVisitor& v) {
  v.Field("_myAnim", _myAnim);
  v.Method("OnPlayAnim", [this] { OnPlayAnim(); });
}

void PushGround::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void PushGround::OnPlayAnim() {
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kPushTrigger);
}
