/*
 * Drives a running opponent as a state machine fed by the sensor callbacks bound in Start, by
 * physics contacts and by two coroutines. These change `_state`, and Update turns it into a
 * horizontal speed and an animation once OnStart has set `_canStart`. A jump box leads straight to
 * Jump or through IERunUp, which ends in Gear; a wall report leads to IEClimb, with `_climbing`
 * admitting one climb at a time. OnGround sets the state back to Move, which is how the run
 * resumes after a climb.
 */
#include "world/rival/AICtrl.h"

#include <cmath>
#include <string>

#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "anim/Tween.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collision2D.h"
#include "physics/Rigidbody2D.h"
#include "world/base/IGroundSensor.h"
#include "world/base/IWallSensor.h"
#include "world/goals/FinishBox.h"
#include "world/platforms/PushGround.h"

REGISTER_COMPONENT(AICtrl);

void AICtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_checkGround", _checkGround);
  v.Field("_wallCheck", _wallCheck);
  v.Method("OnStart", [this] { OnStart(); });
}

void AICtrl::Start() {
  // The callbacks capture a handle instead of `this`, so a sensor that reports after the runner is
  // gone finds null and does nothing.
  Handle<AICtrl> self(this);
  if (IGroundSensor* feet = _checkGround ? IGroundSensor::Of(*_checkGround.get()) : nullptr) {
    feet->OnSetEvent(
        [self] {
          if (AICtrl* ai = self.get()) ai->OnGround();
        },
        [self] {
          if (AICtrl* ai = self.get()) ai->OnExitGround();
        });
  }
  if (IWallSensor* wall = _wallCheck ? IWallSensor::Of(*_wallCheck.get()) : nullptr) {
    wall->OnSetEvent([self](WallType type) {
      if (AICtrl* ai = self.get()) ai->OnCheckWall(type);
    });
  }
  _rigid2D.Reset(gameObject().GetComponent<Rigidbody2D>());
  _myBox.Reset(gameObject().GetComponent<BoxCollider2D>());
  _listJumpBox.clear();
  _state = AIState::Move;
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetColor(Color(0.9f, 0.0f, 1.0f, 1.0f));
  const Vector3 p = transform().position();
  _beginPosition = {p.x, p.y};
  _mySpeed = Random::Range(kMinSpeed, kMaxSpeed);
}

// Leaves an animation already playing on track 0 alone: Update asks for one every frame, and
// restarting it each time would hold it on its first pose.
void AICtrl::Show(const char* animation) {
  SkeletonAnimation* skeleton = _skeleton.get();
  if (!skeleton || !skeleton->animationState()) return;
  TrackEntry* current = skeleton->animationState()->GetCurrent(0);
  if (current && current->animationName() == animation) return;
  skeleton->SetAnimation(animation, true);
}

void AICtrl::SetHorizontalVelocity(float vx) {
  // The vertical speed is passed through unchanged, otherwise each frame's run would cancel jumps
  // and falling.
  if (Rigidbody2D* body = _rigid2D.get()) body->SetVelocity({vx, body->velocity().y});
}

void AICtrl::Jump() {
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce({0.0f, Random::Range(kMinJump, kMaxJump)});
  ++_jumps;
}

void AICtrl::Update() {
  if (!_canStart) return;
  Rigidbody2D* body = _rigid2D.get();
  switch (_state) {
    case AIState::Move:
      SetHorizontalVelocity(_mySpeed);
      if (_isGround) {
        Show("Run");
      } else {
        Show(body && body->velocity().y > 0.0f ? "Jump1" : "Fall1");
      }
      break;
    case AIState::Gear:
      SetHorizontalVelocity(_mySpeed * kGearFactor);
      Show("Run");
      // Jumps once back at the box's entry point; a frame's run (up to 0.1) can step over the
      // 0.05 window, so reaching or passing it counts.
      if (transform().position().x >= _jumpPosition.x - kJumpBoxArrive) {
        Jump();
        _state = AIState::Move;
      }
      break;
    // The other states set no speed here, so the run-up and climb routines can move the body
    // without Update overriding them.
    default: break;
  }
}

void AICtrl::OnTriggerEnter2D(Collider2D& other) {
  for (const Handle<Collider2D>& used : _listJumpBox) {
    if (used.get() == &other) return;
  }
  GameObject& obj = other.gameObject();
  if (obj.CompareTag(Const::TAG_JUMP_BOX)) {
    const Vector3 p = transform().position();
    // Stored before the choice below, because Gear measures against it: entering at x 10 and
    // backing off 0.8 to 9.2, the runner jumps from 9.95 on.
    _jumpPosition = {p.x, p.y};
    _listJumpBox.emplace_back(&other);
    // Draws 81 to 99 pass, so 19 in 100 take the run-up.
    if (Random::Range(0, 100) > 80) {
      StartCoroutine(IERunUp());
    } else {
      Jump();
    }
  } else if (obj.CompareTag(Const::TAG_FINISH)) {
    _state = AIState::Finish;
    SetHorizontalVelocity(0.0f);
    const std::string win = "Win" + std::to_string(Random::Range(1, 4));
    SkeletonAnimation* skeleton = _skeleton.get();
    if (skeleton) skeleton->SetAnimation(win, true);
    // The flag, not the state, keeps Update idle from here: a later OnGround would still set the
    // state to Move.
    _canStart = false;
    // Judged on the order of arrival (the box's own contact callback may have renamed it to
    // "lose" already); a finish without a FinishBox by the "lose" in its name.
    if (skeleton && FinishBox::RunnerLoses(obj, gameObject())) skeleton->SetAnimation("Lose", false);
  } else if (obj.CompareTag(Const::TAG_FLOOR)) {
    transform().SetPosition({_beginPosition.x, _beginPosition.y, 0.0f});
    _listJumpBox.clear();
  }
}

Routine AICtrl::IERunUp() {
  Show("Idle1");
  if (Rigidbody2D* body = _rigid2D.get()) body->SetVelocity(Vector2::zero());
  // Ready has no case in Update; in Move the running speed would be set again next frame and work
  // against the backward tween.
  _state = AIState::Ready;
  co_await WaitForSeconds(0.5f);

  SkeletonAnimation* skeleton = _skeleton.get();
  if (skeleton) skeleton->SetTimeScale(0.6f);
  Show("Run");
  const float back = Random::Range(0.5f, 1.0f);
  const float a = Random::Range(0.3f, 0.8f);
  // The tween and the wait after it share the duration `a`, so the normal animation speed returns
  // just as the backward run ends.
  Tween::MoveX(transform(), transform().position().x - back, a).SetLink(*this);
  co_await WaitForSeconds(a);

  if ((skeleton = _skeleton.get())) skeleton->SetTimeScale(1.0f);
  Show("Idle1");
  co_await WaitForSeconds(Random::Range(0.0f, 0.5f));
  _state = AIState::Gear;
}

void AICtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  // `_hasPush` stays set until OnGround clears it, so further contacts before the next landing add
  // no force.
  if (!other || !other->CompareTag(Const::TAG_PUSH_GROUND) || _hasPush) return;
  if (PushGround* push = other->GetComponent<PushGround>()) push->OnPlayAnim();
  // The tag alone earns the force; a PushGround component only adds the pad's animation.
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce({0.0f, kPushForce});
  _hasPush = true;
}

void AICtrl::OnGround() {
  _isGround = true;
  _state = AIState::Move;
  _hasPush = false;
}

void AICtrl::OnExitGround() { _isGround = false; }

// The wall kind is ignored: each report starts the same climb.
void AICtrl::OnCheckWall(WallType /*type*/) {
  _state = AIState::Climb;
  // A second report during a climb (the sensor touching the ledge and the ground behind it)
  // would throw it twice as hard.
  if (_climbing) return;
  _climbing = true;
  StartCoroutine(IEClimb());
}

Routine AICtrl::IEClimb() {
  if (BoxCollider2D* box = _myBox.get()) box->SetEnabled(false);
  if (Rigidbody2D* body = _rigid2D.get()) {
    // Kinematic with zero velocity, the body hangs still during the climb animation instead of
    // being pulled down by gravity.
    body->SetIsKinematic(true);
    body->SetVelocity(Vector2::zero());
  }
  SkeletonAnimation* skeleton = _skeleton.get();
  if (skeleton) skeleton->SetAnimation("Climb_up", false);
  co_await WaitForSeconds(0.4f);

  if (Rigidbody2D* body = _rigid2D.get()) {
    // Must come before AddForce, since forces do not move a kinematic body.
    body->SetIsKinematic(false);
    const Vector3 right = (skeleton = _skeleton.get()) ? skeleton->transform().right() : transform().right();
    // With right at (1, 0), the direction is about (0.06, 0.998), giving a force near (36, 599):
    // almost straight up, with a slight lean over the ledge.
    const Vector2 dir = (Vector2::up() + Vector2{right.x, right.y} * 0.06f).normalized();
    body->AddForce(dir * kClimbForce);
  }
  if ((skeleton = _skeleton.get())) skeleton->SetAnimation("Jump1", false);
  co_await WaitForSeconds(0.3f);

  // Drops the sideways drift before the box collides again. `_state` is left as it is; OnGround
  // moves it on.
  SetHorizontalVelocity(0.0f);
  if (BoxCollider2D* box = _myBox.get()) box->SetEnabled(true);
  _climbing = false;
}
