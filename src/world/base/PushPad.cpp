/*
 * Fires the push trigger on a pad's animator, which Awake looks up on the object itself when the
 * scene set none.
 */
#include "world/base/PushPad.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"

void PushPad::DeclareFields(FieldVisitor& v) {
  v.Field("_myAnim", _myAnim);
  v.Method("OnPlayAnim", [this] { OnPlayAnim(); });
}

void PushPad::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void PushPad::OnPlayAnim() {
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kPushTrigger);
}
