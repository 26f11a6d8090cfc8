#include "player/StickmanCtrl.h"

#include <cstdint>

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "vocab/Layers.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "player/GroundCheck.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"

// The traversal moves: the dispatcher, the scripted moves, the pendulum, the spring, the shoves.

namespace {
// Ledge climb: the wait before the push, the ceiling ray and the two pushes (× jump force).
constexpr float kLedgeGripSeconds = 0.4f;
constexpr float kLedgeRayAhead = 0.2f;
constexpr float kLedgeRayLift = 0.5f;
constexpr float kLedgeRayLength = 2.0f;
constexpr float kLedgeBlockedFactor = 1.1f;
constexpr float kClimbExitFactor = 1.2f;
constexpr float kForwardTilt = 0.06f;
// The exit jump of every climb and the wait before the body counts on its sensors again.
constexpr float kExitJumpSeconds = 0.3f;
// Wall climb.
constexpr float kClingSeconds = 0.3f;
constexpr float kClimbSpeed = 3.0f;  // units per second
constexpr float kWallProbeRadius = 0.1f;
constexpr float kWallTopSeconds = 0.5f;
// Monkey bars: one unit per step.
constexpr float kMonkeyGripSeconds = 0.5f;
constexpr float kMonkeyProbeRadius = 0.5f;
constexpr float kMonkeyStepSeconds = 0.5f;
constexpr float kMonkeyHoldSeconds = 0.1f;
constexpr float kMonkeyExitAhead = 0.6f;
constexpr float kMonkeyExitFactor = 0.6f;
// Candle.
constexpr float kCandleHangSeconds = 0.5f;
constexpr float kCandleLift = 1.8f;
// Slide.
constexpr float kSlideSpeed = 10.0f;  // units per second
constexpr float kSlideCeilingProbe = 1.0f;

std::uint32_t MoveBit(WallType type) { return 1u << static_cast<std::uint32_t>(type); }
}  // namespace

void StickmanCtrl::OnWallJump(WallType type) {
  if (_state == State::Dead || _state == State::Push) return;
  if (type == WallType::Dash && !OnGroundNow()) return;
  if (type == WallType::Ground && _walling) return;
  // No move belongs to these: freezing the body without a routine would leave it frozen.
  if (type == WallType::Pendulum || type == WallType::Elevator) return;
  // A sensor that still overlaps the same piece reports it again when the body turns
  // kinematic; a second routine of the same move would double its speed and its push.
  if (MoveRunning(type)) return;
  SetMoveRunning(type, true);

  SetMyState(State::WallJump);  // refused in Finish; the move still runs
  SetVelocity(Vector2::zero());
  SetKinematic(true);
  SetBodyCollidersEnabled(false);
  SetSensorActive(_groundCheck.get(), false);

  switch (type) {
    case WallType::Ground: StartCoroutine(IEClimbLedge()); break;
    case WallType::Climb: StartCoroutine(IEClimbWall()); break;
    case WallType::Monkey: StartCoroutine(IEMonkeyBars()); break;
    case WallType::Candle: StartCoroutine(IECandle()); break;
    case WallType::Dash: StartCoroutine(IESlide()); break;
    case WallType::Pendulum:
    case WallType::Elevator: break;
  }
}

Routine StickmanCtrl::IEClimbLedge() {
  _walling = true;
  PlayOnce("Climb_up");
  co_await WaitForSeconds(kLedgeGripSeconds);

  SetKinematic(false);
  const Vector2 facing = Facing();
  const Vector2 origin = WallSensorPosition() + facing * kLedgeRayAhead + Vector2{0.0f, kLedgeRayLift};
  const bool blocked = static_cast<bool>(
      Physics2D::Raycast(origin, Vector2::up(), kLedgeRayLength, Layers::kGroundMask));
  // A ceiling close above: straight up; else up and a little forward, over the ledge.
  const Vector2 force = blocked ? Vector2::up() * (_jumpForce * kLedgeBlockedFactor)
                                : ForwardUp() * (_jumpForce * kClimbExitFactor);
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(force, ForceMode2D::Force);
  PlayOnce("Jump1");
  co_await WaitForSeconds(kExitJumpSeconds);

  // The material is read when the collider's shapes are made: enabled first, then the
  // friction switch rebuilds them with the new value before the next physics step.
  SetSensorActive(_groundCheck.get(), true);
  SetBodyCollidersEnabled(true);
  SetColliderFriction(1.0f);
  _walling = false;
  SetMoveRunning(WallType::Ground, false);
}

Routine StickmanCtrl::IEClimbWall() {
  ShowAnimation("Climb_idle");
  PlaySound(SoundType::Climb);
  float elapsed = 0.0f;
  while (elapsed < kClingSeconds) {
    _state = State::WallJump;  // direct write: held even against a setter call meanwhile
    SetVelocity(Vector2::zero());
    elapsed += Time::deltaTime();
    co_await NextFrame();
  }

  ShowAnimation("Climb_ladder");
  while (Physics2D::OverlapCircle(WallSensorPosition(), kWallProbeRadius, Layers::kGroundMask)) {
    transform().Translate(Vector3{0.0f, kClimbSpeed * Time::deltaTime(), 0.0f});
    _state = State::WallJump;
    SetVelocity(Vector2::zero());
    co_await NextFrame();
  }

  ShowAnimation("Climb_idle");
  co_await WaitForSeconds(kWallTopSeconds);

  SetKinematic(false);
  if (Rigidbody2D* body = _rigid2D.get())
    body->AddForce(ForwardUp() * (_jumpForce * kClimbExitFactor), ForceMode2D::Force);
  PlayOnce("Jump1");
  PlaySound(SoundType::Climb);
  co_await WaitForSeconds(kExitJumpSeconds);

  SetSensorActive(_groundCheck.get(), true);
  SetBodyCollidersEnabled(true);
  SetMoveRunning(WallType::Climb, false);
}

Routine StickmanCtrl::IEMonkeyBars() {
  ShowAnimation("Monkey_climb_idle");
  SetSensorActive(_wallCheck.get(), false);
  co_await WaitForSeconds(kMonkeyGripSeconds);

  ShowAnimation("Monkey_climb");
  for (;;) {
    const Vector2 facing = Facing();
    if (!Physics2D::OverlapCircle(WallSensorPosition() + facing, kMonkeyProbeRadius, Layers::kGroundMask)) break;
    Tween::MoveX(transform(), transform().position().x + facing.x, kMonkeyStepSeconds);
    co_await WaitForSeconds(kMonkeyStepSeconds);
  }

  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetTimeScale(0.0f);
  co_await WaitForSeconds(kMonkeyHoldSeconds);

  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetTimeScale(1.0f);
  SetKinematic(false);
  const Vector2 exit = (Facing() * kMonkeyExitAhead + Vector2::up()) * (_jumpForce * kMonkeyExitFactor);
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(exit, ForceMode2D::Force);
  PlayOnce("Jump3");
  co_await WaitForSeconds(kExitJumpSeconds);

  SetSensorActive(_groundCheck.get(), true);
  SetBodyCollidersEnabled(true);
  SetSensorActive(_wallCheck.get(), true);
  SetMoveRunning(WallType::Monkey, false);
}

Routine StickmanCtrl::IECandle() {
  ShowAnimation("Hanging");
  SetSensorActive(_wallCheck.get(), false);
  co_await WaitForSeconds(kCandleHangSeconds);

  // The pull-up ends with the "Climb" clip (then "Idle1" if Idle); without it, at once.
  TrackEntry* entry = PlayOnce("Climb");
  if (!entry) {
    EndCandle();
    co_return;
  }
  Handle<StickmanCtrl> self(this);
  entry->Complete = [self](TrackEntry&) {
    StickmanCtrl* hero = self.get();
    if (!hero) return;
    hero->EndCandle();
    if (hero->_state == State::Idle && hero->SkeletonReady()) hero->_skeleton->SetAnimation("Idle1", true);
  };
}

void StickmanCtrl::EndCandle() {
  SetSensorActive(_groundCheck.get(), true);
  SetBodyCollidersEnabled(true);
  SetSensorActive(_wallCheck.get(), true);
  SetKinematic(false);
  SetMyState(State::Idle);
  transform().Translate(Vector3{0.0f, kCandleLift, 0.0f});
  SetMoveRunning(WallType::Candle, false);
}

Routine StickmanCtrl::IESlide() {
  SetMyState(State::WallJump);
  OnStop();
  SetSensorActive(_topCheck.get(), false);
  SetSensorActive(_wallCheck.get(), false);
  SetBodyCollidersEnabled(false);
  SetKinematic(true);
  const float direction = facingRight() ? 1.0f : -1.0f;
  ShowAnimation("Dutch");

  bool covered = false;
  do {
    // A low ceiling just ahead keeps the slide going.
    const Transform* stop = _stopWall.get();
    covered = stop && Physics2D::OverlapPoint(Vector2{stop->position().x, stop->position().y + kSlideCeilingProbe},
                                              Layers::kGroundMask) != nullptr;
    transform().Translate(Vector3{direction * kSlideSpeed * Time::deltaTime(), 0.0f, 0.0f});
    co_await NextFrame();
  } while (covered);

  ShowAnimation("Idle1");
  SetSensorActive(_topCheck.get(), true);
  SetSensorActive(_wallCheck.get(), true);
  SetBodyCollidersEnabled(true);
  SetKinematic(false);
  SetVelocity(Vector2::zero());
  SetSensorActive(_groundCheck.get(), true);
  SetMyState(State::Idle);
  SetMoveRunning(WallType::Dash, false);
}

Vector2 StickmanCtrl::WallSensorPosition() const {
  const WallJump* wall = _wallCheck.get();
  const Vector3 p = wall ? wall->transform().position() : transform().position();
  return Vector2{p.x, p.y};
}

Vector2 StickmanCtrl::ForwardUp() const { return (Vector2::up() + Facing() * kForwardTilt).normalized(); }

bool StickmanCtrl::MoveRunning(WallType type) const { return (_runningMoves & MoveBit(type)) != 0; }

void StickmanCtrl::SetMoveRunning(WallType type, bool running) {
  _runningMoves = running ? (_runningMoves | MoveBit(type)) : (_runningMoves & ~MoveBit(type));
}

void StickmanCtrl::OnPendulum(GameObject* pendulum) {
  if (!pendulum) return;
  SetMyState(State::WallJump);
  _objPendulum.Reset(pendulum);
  _isPendulum = true;
  SetVelocity(Vector2::zero());
  SetKinematic(true);
  ShowAnimation("Hanging");
  gameObject().SetParent(pendulum, true);
}

void StickmanCtrl::OnSpringPush(float force) {
  OnOtherPushMe(State::Fly, Vector2::up() * (Const::JUMP_FORCE * force));
  PlaySound(SoundType::Slime);
  _justFall = false;
  _isFly = true;
  PlaySound(SoundType::Spring);
  StartCoroutine(IEFlyEnd());
}

void StickmanCtrl::OnOtherPushMe(State st, Vector2 force) {
  if (_state == State::Fly) return;
  SetMyState(st);
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(force, ForceMode2D::Force);
  StartCoroutine(IEShoveEnd());
}

Routine StickmanCtrl::IEFlyEnd() {
  co_await WaitForSeconds(0.2f);
  _isFly = false;
}

Routine StickmanCtrl::IEShoveEnd() {
  co_await WaitForSeconds(0.2f);
  if (_state == State::Fly) SetMyState(State::Jump);
}
