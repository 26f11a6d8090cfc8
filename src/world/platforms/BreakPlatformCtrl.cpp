/*
 * Starts the break animation when the hero lands from above, and plays the particles when that
 * animation calls back through OnPlayFX.
 */
#include "world/platforms/BreakPlatformCtrl.h"

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collision2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(BreakPlatformCtrl);

void BreakPlatformCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_fxBreak", _fxBreak);
  v.Field("_myAnim", _myAnim);
  v.Method("OnPlayFX", [this] { OnPlayFX(); });
}

void BreakPlatformCtrl::Awake() {
  // An animator set in the scene wins over the object's own.
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void BreakPlatformCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  // Equal heights count as not above: with the platform at y = 2, a hero at 2 is ignored and one
  // at 2.5 sets the trigger.
  if (other->transform().position().y <= transform().position().y) return;
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kHideTrigger);
}

void BreakPlatformCtrl::OnPlayFX() {
  if (ParticleSystem* fx = _fxBreak.get()) fx->Play();
}
