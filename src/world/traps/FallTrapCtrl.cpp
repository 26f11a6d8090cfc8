/*
 * Runs a crusher through a repeating cycle in which each stage leads to the next: wait, attack
 * animation, drop, landing, wait, rise. The drop hangs on an event from the skeleton and the
 * return on a collision, while Schedule times the two waits. The end of the rise tween schedules
 * the next fall.
 */
#include "world/traps/FallTrapCtrl.h"

#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "physics/Collision2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(FallTrapCtrl);

void FallTrapCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_fxNuke", _fxNuke);
  v.Field("_rigid2D", _rigid2D);
  v.Field("_skeleton", _skeleton);
}

void FallTrapCtrl::Start() {
  if (!_rigid2D) _rigid2D.Reset(gameObject().GetComponent<Rigidbody2D>());
  if (!_skeleton) _skeleton.Reset(gameObject().GetComponent<SkeletonAnimation>());

  // Gravity stays off until the attack event, otherwise the body would drop as soon as the level
  // starts.
  if (Rigidbody2D* body = _rigid2D.get()) body->SetGravityScale(0.0f);
  SkeletonAnimation* skeleton = _skeleton.get();
  if (::AnimationState* state = skeleton ? skeleton->animationState() : nullptr) {
    Handle<FallTrapCtrl> self(this);
    AnimationStateListener listener;
    listener.event = [self](TrackEntry& entry, const AnimationEvent& e) {
      if (FallTrapCtrl* trap = self.get()) trap->HandleEvent(entry, e);
    };
    state->AddListener(std::move(listener), lifeToken());
  }
  Schedule(Step::Fall);
}

void FallTrapCtrl::Schedule(Step step) {
  // The crusher's only routine is its pending step.
  StopAllCoroutines();
  StartCoroutine(IEAfter(Random::Range(kMinWait, kMaxWait), step));
}

Routine FallTrapCtrl::IEAfter(float seconds, Step step) {
  co_await WaitForSeconds(seconds);
  if (step == Step::Fall) {
    OnFall();
  } else {
    OnReturn();
  }
}

void FallTrapCtrl::OnFall() {
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(kAttack, false);
}

void FallTrapCtrl::HandleEvent(TrackEntry& /*entry*/, const AnimationEvent& e) {
  // Events are told apart by name, so others in the same animations leave the body hanging.
  if (e.name() != kAttack) return;
  if (Rigidbody2D* body = _rigid2D.get()) body->SetGravityScale(kFallGravityScale);
}

void FallTrapCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  // A further collider of an object already touching is no new landing; a contact without an
  // object cannot be counted and is taken as one.
  if (collision.gameObject && !_landedOn.Enter(*collision.gameObject)) return;
  if (ParticleSystem* fx = _fxNuke.get()) fx->Play();
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(kStand, true);
  Schedule(Step::Return);
}

void FallTrapCtrl::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject) _landedOn.Exit(*collision.gameObject);
}

void FallTrapCtrl::OnReturn() {
  if (Rigidbody2D* body = _rigid2D.get()) {
    body->SetGravityScale(0.0f);
    // Without gravity a leftover speed would carry it off its way up.
    body->SetVelocity(Vector2::zero());
  }
  // A rise still running must end first, or two tweens would move the same height.
  _rise.Kill();
  // The target is local height 0, not the height at Start: after landing at -4 it climbs 4 units
  // in 1 s.
  _rise = Tween::LocalMoveY(transform(), 0.0f, kRiseSeconds).SetLink(*this).OnComplete([this] {
    Schedule(Step::Fall);
  });
}
