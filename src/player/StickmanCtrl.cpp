#include "player/StickmanCtrl.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "anim/AnimationEvent.h"
#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "game/Const.h"
#include "game/GameController.h"
#include "game/Keywords.h"
#include "game/Layers.h"
#include "game/SaveKeys.h"
#include "input/Input.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/Rigidbody2D.h"
#include "player/GroundCheck.h"
#include "player/InputMgr.h"
#include "player/StandCheck.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"
#include "render/Camera.h"
#include "render/FishEyeTransition.h"
#include "render/ParticleSystem.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "world/goals/FinishBox.h"
#include "world/goals/ImprisionCtrl.h"
#include "world/mechanisms/DoorTargetCtrl.h"
#include "world/platforms/CoastedRollerCtrl.h"
#include "world/platforms/PushGround.h"
#include "world/platforms/ThrowGround.h"
#include "meta/SoundManager.h"

REGISTER_COMPONENT(StickmanCtrl);

namespace {
// The ceiling ray of the jump choice has no length limit; this is far beyond any level.
constexpr float kUnlimitedRay = 100000.0f;
// Every layer but "Ignore Raycast" (2).
constexpr int kDefaultRaycastLayers = ~(1 << 2);
constexpr float kRespawnFishEyeSeconds = 1.0f;

std::string Numbered(const char* base, int n) { return base + std::to_string(n); }
}  // namespace

void StickmanCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_groundCheck", _groundCheck);
  v.Field("_wallCheck", _wallCheck);
  v.Field("_standCheck", _standCheck);
  v.Field("_topCheck", _topCheck);
  v.Field("_stopWall", _stopWall);
  v.Field("_atkPoint", _atkPoint);
  v.Field("_openDoor", _openDoor);
  v.Field("_prfPet", _prfPet);
  v.Field("_fxSlash", _fxSlash);
  v.Field("_fxJump", _fxJump);
  v.Field("_fxFootStep", _fxFootStep);
  v.Field("_isHideBanner", _isHideBanner);
  v.Method("OnStop", [this] { OnStop(); });
  v.Method("OnClickJump", [this] { OnClickJump(); });
  v.Method("OnUpMove", [this] { OnUpMove(); });
  v.Method("OnJump", [this] { OnJump(); });
  v.Method("OnDead", [this] { OnDead(); });
  v.Method("OnReset", [this] { OnReset(); });
  v.MethodArg("OnControllMove", [this](const std::string& arg) {
    char* end = nullptr;
    const float axis = std::strtof(arg.c_str(), &end);
    OnControllMove(end != arg.c_str() ? axis : 0.0f);
  });
  v.MethodArg("OnActiveMe", [this](const std::string& arg) { OnActiveMe(arg == "true" || arg == "1"); });
}

// ---------------------------------------------------------------------------------------------
// State

void StickmanCtrl::SetMyState(State value) {
  if (value == _state || _state == State::Finish) return;
  _prevState = _state;
  _state = value;
  UpdateStateAnimation();
}

void StickmanCtrl::SetObstacleAhead(bool value) {
  if (value == _obstacleAhead) return;
  _obstacleAhead = value;
  UpdateStateAnimation();
}

// ---------------------------------------------------------------------------------------------
// Creation and first frame

void StickmanCtrl::Awake() {
  // The touch manager's actions reach this hero while it lives; a later hero replaces them.
  Handle<StickmanCtrl> self(this);
  InputMgr::ActMoveLeft = [] {};
  InputMgr::ActMoveRight = [] {};
  InputMgr::ActUpMove = [self] {
    if (StickmanCtrl* hero = self.get()) hero->OnUpMove();
  };
  InputMgr::ActJump = [self] {
    if (StickmanCtrl* hero = self.get()) hero->OnJump();
  };

  _rigid2D.Reset(gameObject().GetComponent<Rigidbody2D>());
  _myCollider.Reset(gameObject().GetComponent<BoxCollider2D>());
  _moveSpeed = Const::MOVE_SPEED;
  _jumpForce = Const::JUMP_FORCE;

  const int heroId = SelectedHeroId();
  _isDefaulSkin = heroId == 0;
  if (heroId != 0) OnChangeSkin(Numbered("Skin", heroId + 2));

  OnReset();
}

void StickmanCtrl::Start() {
  // What the skeleton could not take before it woke.
  if (!_pendingSkin.empty()) {
    std::string skin = std::move(_pendingSkin);
    _pendingSkin.clear();
    OnChangeSkin(skin);
  }
  if (_refreshOnStart) {
    _refreshOnStart = false;
    UpdateStateAnimation();
  }

  RegisterHandlers();
  RegisterWithGameController();

  if (SkeletonReady()) {
    Handle<StickmanCtrl> self(this);
    AnimationStateListener listener;
    listener.event = [self](TrackEntry& entry, const AnimationEvent& e) {
      if (StickmanCtrl* hero = self.get()) hero->HandleEvent(entry, e);
    };
    _skeleton->animationState()->AddListener(std::move(listener), lifeToken());
  }
  InitJumpFxPool();
  // The selected pet's follower (Part of the pets) is attached by that system when it exists.
  if (AdsManager* ads = AdsManager::Instance()) {
    if (_isHideBanner) {
      ads->OnHideBanner();
    } else {
      ads->OnShowBanner();
    }
  }
}

void StickmanCtrl::RegisterHandlers() {
  if (GroundCheck* feet = _groundCheck.get()) {
    feet->OnSetEvent([this] { OnHitGround(); }, [this] { OnExitGround(); });
  }
  if (WallJump* wall = _wallCheck.get()) {
    wall->OnSetEvent([this](WallType type) { OnWallJump(type); });
  }
  if (TopCheck* head = _topCheck.get()) {
    head->OnSetEvent([this](WallType type) { OnWallJump(type); }, [this](GameObject* obj) { OnPendulum(obj); });
  }
}

// ---------------------------------------------------------------------------------------------
// Reset and respawn

void StickmanCtrl::OnReset() {
  SetKinematic(true);
  SetBodyCollidersEnabled(true);

  // Grow back from nothing; physics takes the body again once grown.
  _growTween.Kill();
  transform().SetLocalScale(Vector3{0.0f, 0.0f, 0.0f});
  Handle<StickmanCtrl> self(this);
  _growTween = Tween::Scale(transform(), Vector3{1.0f, 1.0f, 1.0f}, kGrowSeconds).OnComplete([self] {
    if (StickmanCtrl* hero = self.get()) hero->SetKinematic(false);
  });

  // Direct write: a respawn is always accepted, Finish included.
  _state = State::Jump;
  _prevState = State::Idle;
  if (SkeletonReady()) {
    UpdateStateAnimation();
  } else {
    _refreshOnStart = true;
  }

  if (Transform* door = _openDoor.get()) transform().SetPosition(door->position());
  const Vector3 at = transform().position();
  if (Camera* cam = Camera::main()) cam->transform().SetPosition(Vector3{at.x, at.y, -10.0f});

  gameObject().SetParent(nullptr);
  transform().SetRotation(Quaternion::identity());  // upright again after dying on a swinging pendulum
  SetVelocity(Vector2::zero());
  _maxAxis = 0.0f;
  _axisMove = 0.0f;  // the next run starts from rest and ramps up again
  SetSensorActive(_wallCheck.get(), true);
  // Detached above, the hero no longer hangs from a pendulum it died on.
  _isPendulum = false;
  _objPendulum.Reset();
  _hasTap = false;

  if (_isCoaster) {
    if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) coaster->OnReset();
  }
  if (_isDefaulSkin) OnRandomSkin();
  _isCoaster = false;
}

void StickmanCtrl::StartRespawn(float delay) { StartCoroutine(IERespawn(delay)); }

Routine StickmanCtrl::IERespawn(float delay) {
  co_await WaitForSeconds(delay);
  if (FishEyeTransition* fishEye = FishEyeTransition::Current()) {
    FishEyeSettings settings;
    settings.duration = kRespawnFishEyeSeconds;
    settings.size = 0.08f;
    settings.zoom = 10.0f;
    settings.colorSeparation = 3.0f;
    fishEye->Play(settings);
  }
  OnReset();
}

// ---------------------------------------------------------------------------------------------
// Controls

void StickmanCtrl::OnControllMove(float axis) {
  if (_isPendulum) {
    if (!_hasTap) {
      if (GameObject* pendulum = _objPendulum.get()) {
        if (auto* body = pendulum->GetComponentInParent<Rigidbody2D>()) {
          body->AddRelativeForce(Vector2{kPendulumPush * axis, 0.0f});
        }
      }
      _hasTap = true;
    }
    return;
  }
  _maxAxis = axis;
}

void StickmanCtrl::OnStop() {
  if (_isPendulum) {
    _hasTap = false;
    return;
  }
  _maxAxis = 0.0f;
  OnUpMove();
}

bool StickmanCtrl::JumpKeyDown() { return Input::GetKeyDown(KeyCode::W) || Input::GetKeyDown(KeyCode::Space); }

void StickmanCtrl::OnClickJump() {
  if (OnGroundNow() || _isPendulum) OnJump();
}

void StickmanCtrl::OnUpMove() {
  if (_isPendulum) {
    _hasTap = false;
    return;
  }
  if (_isCoaster) {
    if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) coaster->move = false;
    return;
  }
  // Dead ignores input until the respawn: an Idle here would cut the death animation short,
  // and with it the respawn that waits for its end.
  if (_state == State::Dead || _state == State::Finish || _state == State::WallJump || _state == State::Push ||
      _hasAttack) {
    return;
  }
  const bool grounded = OnGroundNow();
  if (grounded) {
    SetMyState(State::Idle);
    PlaySoundRun(false);
  }
  SetHorizontalVelocity(0.0f);
  _axisMove = 0.0f;
  if (grounded && !StandsOnGround()) SetMyState(State::StandDanger);
}

void StickmanCtrl::OnJump() {
  if (_isPendulum) {
    SetKinematic(false);
    SetMyState(State::Jump);
    _isPendulum = false;
    Vector2 swing = Vector2::zero();
    Rigidbody2D* pendulumBody = nullptr;
    if (GameObject* pendulum = _objPendulum.get()) pendulumBody = pendulum->GetComponentInParent<Rigidbody2D>();
    gameObject().SetParent(nullptr);
    // The hero turned with the weight while hanging; it lets go upright (its body never rotates).
    transform().SetRotation(Quaternion::identity());
    SetSensorActive(_topCheck.get(), false);
    if (pendulumBody) {
      const Vector2 v = pendulumBody->velocity();
      if (v.magnitude() > 0.00001f) swing = v.normalized();
    }
    if (Rigidbody2D* body = _rigid2D.get()) body->AddForce((swing + Vector2::up()) * _jumpForce * kPendulumJumpFactor);
    if (pendulumBody) pendulumBody->SetVelocity(Vector2::zero());
    return;
  }
  _isCoaster = false;
  if (_state == State::Dead || _state == State::Finish || _state == State::WallJump || _state == State::Push ||
      _hasAttack) {
    return;
  }
  SetMyState(State::Jump);
  // A force for one physics step, not an impulse.
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(Vector2{0.0f, _jumpForce}, ForceMode2D::Force);
  OnPlayJumpFx();
}

// ---------------------------------------------------------------------------------------------
// Frame and physics step

void StickmanCtrl::Update() {
  if (_state == State::Dead || _state == State::Finish) return;
  const float dt = Time::deltaTime();

  if (std::fabs(_maxAxis) > kMoveDeadZone) {
    // Riding a coaster, the controls drive the coaster. The jump key still gets off while a
    // direction is held (as the on-screen jump button does).
    if (_isCoaster) {
      if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) {
        coaster->move = true;
        coaster->SetRealSpeed(_maxAxis < 0.0f ? -coaster->speed : coaster->speed);
      }
      if (JumpKeyDown() && OnGroundNow()) OnJump();
      return;
    }
    if (_state == State::WallJump || _state == State::Push || _hasAttack) {
      // Hanging on a pendulum the jump key still lets go: the direction held while grabbing
      // stays set (a press on the pendulum swings it instead), and would otherwise lock the
      // hero on until the on-screen jump button is used.
      if (_isPendulum && JumpKeyDown()) OnJump();
      return;
    }
    SetMyState(State::Move);
    _axisMove = Mathf::MoveTowards(_axisMove, _maxAxis, kAxisRamp * dt);
    TurnSkeleton(_maxAxis > 0.0f);
    float k = 1.0f;
    if (_isIronBars || _obstacleAhead) {
      k = kIronOrObstacleFactor;
    } else if (_isSlippery) {
      k = kIceFactor;
    }
    SetHorizontalVelocity(k * _axisMove * _moveSpeed);
  }

  if (JumpKeyDown() && (OnGroundNow() || _isPendulum)) {
    OnJump();
  }

  if (_state == State::Move || _state == State::Jump || _state == State::Fly) {
    const float vy = Velocity().y;
    if (vy < 0.1f && !OnGroundNow() && !_justFall) {
      ShowAnimation(Numbered("Fall", Random::Range(1, 4)));
      _justFall = true;
    }
    if (_isFly) ShowAnimation(vy > 0.0f ? "Jump4" : "Fall3");
  }

  _timeIdle += dt;
  if (_timeIdle >= kIdleVariantSeconds && _state == State::Idle) {
    _timeIdle = 0.0f;
    OnPlayAnim(Numbered("Idle", Random::Range(1, 3)), "Idle1");
  }
}

void StickmanCtrl::FixedUpdate() {
  if (_state == State::Dead || _state == State::Finish) return;
  bool ahead = false;
  if (Transform* point = _stopWall.get()) {
    ahead = Physics2D::OverlapPoint(point->position(), Layers::kObstacleMask) != nullptr;
  }
  SetObstacleAhead(ahead);
}

// ---------------------------------------------------------------------------------------------
// Ground

void StickmanCtrl::OnHitGround() {
  if (_state == State::Dead || _state == State::Finish) return;
  SetColliderFriction(1.0f);
  if (_state == State::WallJump) SetHorizontalVelocity(0.0f);
  SetMyState(State::Idle);
  _hasAttack = false;

  if (StandsOnGround()) {
    Handle<StickmanCtrl> self(this);
    const std::string landing = _isSlippery ? std::string("Unbalance") : Numbered("Land", Random::Range(1, 4));
    OnPlayAnim(landing, "Idle1", [self] {
      if (StickmanCtrl* hero = self.get()) hero->_hasAttack = false;
    });
  } else {
    SetMyState(State::StandDanger);
  }

  if (SoundEffectsOn()) PlaySound(SoundType::Landed);
  SetSensorActive(_topCheck.get(), true);
  if (ParticleSystem* dust = _fxFootStep.get()) dust->Play();
}

void StickmanCtrl::OnExitGround() {
  if (_state != State::Jump && _state != State::Dead && _state != State::Finish && _state != State::Fly) {
    SetMyState(State::Jump);
  }
  SetColliderFriction(0.0f);
  _isIronBars = false;
  _isSlippery = false;
  if (ParticleSystem* dust = _fxFootStep.get()) dust->Stop();
}


void StickmanCtrl::OnBoardCoaster(CoastedRollerCtrl* coaster) {
  _isCoaster = true;
  _coastedCtrl.Reset(coaster);
  if (_state == State::Finish || _state == State::Coasted) return;
  // Direct write with the previous state and an animation refresh ("Sit_down").
  _prevState = _state;
  _state = State::Coasted;
  UpdateStateAnimation();
}

void StickmanCtrl::OnLeaveCoaster() { _isCoaster = false; }

// ---------------------------------------------------------------------------------------------
// Traversal hooks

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
    case WallType::Ground:
      StartCoroutine(IEClimbLedge());
      break;
    case WallType::Climb:
      StartCoroutine(IEClimbWall());
      break;
    case WallType::Monkey:
      StartCoroutine(IEMonkeyBars());
      break;
    case WallType::Candle:
      StartCoroutine(IECandle());
      break;
    case WallType::Dash:
      StartCoroutine(IESlide());
      break;
    case WallType::Pendulum:
    case WallType::Elevator:
      break;
  }
}

Routine StickmanCtrl::IEClimbLedge() {
  _walling = true;
  PlayOnce("Climb_up");
  co_await WaitForSeconds(kLedgeGripSeconds);

  SetKinematic(false);
  const Vector2 facing = Facing();
  const Vector2 origin = WallSensorPosition() + facing * kLedgeRayAhead + Vector2{0.0f, kLedgeRayLift};
  const bool blocked = static_cast<bool>(Physics2D::Raycast(origin, Vector2::up(), kLedgeRayLength, Layers::kGroundMask));
  // A ceiling close above: straight up; else up and a little forward, over the ledge.
  const Vector2 force = blocked ? Vector2::up() * (_jumpForce * kLedgeBlockedFactor) : ForwardUp() * (_jumpForce * kClimbExitFactor);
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
  if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(ForwardUp() * (_jumpForce * kClimbExitFactor), ForceMode2D::Force);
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

// ---------------------------------------------------------------------------------------------
// Death and freeze

void StickmanCtrl::OnDead() {
  // Direct write: input locked and no setter call accepted until the respawn.
  _state = State::Finish;
  if (_isPendulum) {
    _hasTap = false;
  } else {
    _maxAxis = 0.0f;
    OnUpMove();
  }
  SetVelocity(Vector2::zero());
  SetSensorActive(_wallCheck.get(), false);
  PlayOnce("Lose");
  StartRespawn(2.0f);
}

void StickmanCtrl::OnBeHit(int dame, Vector2 direct) {
  (void)dame;
  (void)direct;
  if (_state != State::Finish) OnDead();
}

void StickmanCtrl::OnBeHit() {
  // Direct write.
  _state = State::Dead;
  if (TrackEntry* lose = PlayOnce("Lose")) {
    Handle<StickmanCtrl> self(this);
    lose->Complete = [self](TrackEntry&) {
      if (StickmanCtrl* hero = self.get()) hero->StartRespawn(1.0f);
    };
  }
}

void StickmanCtrl::OnActiveMe(bool active) {
  if (active) {
    _state = State::Idle;  // direct write
    return;
  }
  _state = State::Finish;  // direct write
  if (_isPendulum) {
    _hasTap = false;
  } else {
    _maxAxis = 0.0f;
    OnUpMove();
  }
  SetHorizontalVelocity(0.0f);
  _hasAttack = false;
  ShowAnimation("Excited");
}

// ---------------------------------------------------------------------------------------------
// Animation

void StickmanCtrl::UpdateStateAnimation() {
  switch (_state) {
    case State::Idle:
      ShowAnimation("Idle1");
      _timeIdle = 0.0f;
      break;
    case State::Move:
      if (OnGroundNow()) {
        if (_obstacleAhead) {
          ShowAnimation("Push");
        } else if (_isIronBars) {
          ShowAnimation("Careful_walk");
        } else if (_isSlippery) {
          ShowAnimation("Run_ice");
        } else {
          ShowAnimation("Run");
        }
        PlaySoundRun(true);
      }
      break;
    case State::Jump:
    case State::Fly:
      PlayJumpAnimation();
      break;
    case State::Dead:
      PlayOnce("Fall Die");
      break;
    case State::Finish:
      PlayFinishAnimation();
      break;
    case State::StandDanger:
      if (TrackEntry* entry = PlayOnce("Unbalance")) {
        Handle<StickmanCtrl> self(this);
        entry->Complete = [self](TrackEntry&) {
          if (StickmanCtrl* hero = self.get()) hero->SetMyState(State::Idle);
        };
      }
      break;
    case State::Push:
      StartCoroutine(IEPushEnd());
      break;
    case State::Attack:
      PlayAttack();
      break;
    case State::Coasted:
      ShowAnimation("Sit_down");
      break;
    case State::WallJump:
    case State::BeHit:
      break;
  }
}

void StickmanCtrl::PlayJumpAnimation() {
  Vector2 origin = transform().position();
  if (TopCheck* head = _topCheck.get()) origin = head->transform().position();
  origin += Vector2{0.0f, 0.5f};
  const bool overhead = static_cast<bool>(Physics2D::Raycast(origin, Vector2::up(), kUnlimitedRay, kDefaultRaycastLayers));
  const std::string picked = Numbered("Jump", Random::Range(1, 4));
  if (SkeletonReady() && _skeleton->animationName() == "Jump1" && picked == "Jump2") return;
  PlayOnce(overhead ? std::string("Jump1") : picked);
  PlaySoundRun(false);
  if (SoundEffectsOn()) PlaySound(SoundType::Jump);
  _justFall = false;
}

void StickmanCtrl::PlayFinishAnimation() {
  SetHorizontalVelocity(0.0f);
  if (TrackEntry* win = PlayOnce(Numbered("Win", Random::Range(1, 3)))) {
    Handle<StickmanCtrl> self(this);
    win->Complete = [self](TrackEntry&) {
      StickmanCtrl* hero = self.get();
      if (!hero) return;
      if (hero->SkeletonReady()) hero->_skeleton->SetAnimation(Numbered("Idle", Random::Range(1, 4)), true);
      hero->ReportEndOfLevel();
    };
  }
}

void StickmanCtrl::PlayAttack() {
  SetHorizontalVelocity(0.0f);
  std::string animation;
  size_t slash = 0;
  if (OnGroundNow()) {
    _comboAtk = _comboAtk >= 3 ? 1 : _comboAtk + 1;
    animation = Numbered("Attack", _comboAtk);
    slash = static_cast<size_t>(_comboAtk);
  } else {
    animation = "Air attack";
  }
  if (slash < _fxSlash.size()) {
    if (ParticleSystem* fx = _fxSlash[slash].get()) fx->Play();
  }
  _hasAttack = true;
  Handle<StickmanCtrl> self(this);
  OnPlayAnim(animation, "Idle1", [self] {
    StickmanCtrl* hero = self.get();
    if (!hero) return;
    hero->_hasAttack = false;
    hero->SetMyState(hero->_isCoaster ? State::Coasted : State::Idle);
  });
  PlaySound(SoundType::Sword_Attack);
}

Routine StickmanCtrl::IEPushEnd() {
  co_await WaitForSeconds(0.1f);
  SetMyState(State::Idle);
  SetVelocity(Vector2::zero());
}

void StickmanCtrl::OnPlayAnim(const std::string& curent, const std::string& next, std::function<void()> callback) {
  TrackEntry* entry = PlayOnce(curent);
  if (!entry) return;
  Handle<StickmanCtrl> self(this);
  entry->Complete = [self, next, callback = std::move(callback)](TrackEntry&) {
    if (callback) callback();
    StickmanCtrl* hero = self.get();
    if (hero && hero->_state == State::Idle && hero->SkeletonReady()) hero->_skeleton->SetAnimation(next, true);
  };
}

void StickmanCtrl::HandleEvent(TrackEntry& entry, const AnimationEvent& e) {
  (void)entry;
  if (e.name() != "Attack") return;
  Transform* point = _atkPoint.get();
  if (!point) return;
  const Vector3 from = transform().position();
  for (Collider2D* hit : Physics2D::OverlapCircleAll(point->position(), 1.0f, Layers::kAttackMask)) {
    if (!hit) continue;
    GameObject& target = hit->gameObject();
    IAttack* victim = IAttack::Of(target);
    if (!victim) continue;
    const Vector3 d = target.transform().position() - from;
    const float length = d.magnitude();
    const Vector2 direct = length > 0.00001f ? Vector2{d.x / length, d.y / length} : Vector2::zero();
    victim->OnBeHit(1, direct);
  }
}

void StickmanCtrl::OnChangeSkin(const std::string& skin) {
  _skinName = skin;
  if (!SkeletonReady()) {
    _pendingSkin = skin;
    return;
  }
  if (_skeleton->SetSkinByAddingSkins({"Skins/" + skin}, "character-base")) _skeleton->Refresh();
}

void StickmanCtrl::OnRandomSkin() { OnChangeSkin(Numbered("Default skins/Skin", Random::Range(1, 6))); }

void StickmanCtrl::InitJumpFxPool() {
  _listJumpFX.clear();
  GameObject* parent = GameObject::Create("Fx Parent");
  _fxParent.Reset(parent);
  ParticleSystem* puff = _fxJump.get();
  if (!puff) return;
  for (int i = 0; i < kJumpFxPoolSize; ++i) {
    GameObject* copy = GameObject::Instantiate(puff->gameObject(), parent);
    if (!copy) continue;
    if (auto* fx = copy->GetComponent<ParticleSystem>()) _listJumpFX.emplace_back(fx);
  }
}

void StickmanCtrl::OnPlayJumpFx() {
  for (const Handle<ParticleSystem>& handle : _listJumpFX) {
    ParticleSystem* fx = handle.get();
    if (!fx || fx->isPlaying()) continue;
    fx->transform().SetPosition(transform().position());
    fx->Play();
    return;
  }
}

bool StickmanCtrl::SkeletonReady() const {
  const SkeletonAnimation* skeleton = _skeleton.get();
  return skeleton && skeleton->valid();
}

void StickmanCtrl::ShowAnimation(const std::string& name) {
  if (SkeletonReady()) _skeleton->SetAnimationName(name);
}

TrackEntry* StickmanCtrl::PlayOnce(const std::string& name) {
  if (!SkeletonReady()) return nullptr;
  return _skeleton->SetAnimation(name, false);
}

// ---------------------------------------------------------------------------------------------
// Body, sensors, facing

bool StickmanCtrl::OnGroundNow() const {
  const GroundCheck* feet = _groundCheck.get();
  return feet && feet->OnGround();
}

bool StickmanCtrl::StandsOnGround() const {
  const StandCheck* stand = _standCheck.get();
  return stand && stand->OnGround();
}

Vector2 StickmanCtrl::Velocity() const {
  const Rigidbody2D* body = _rigid2D.get();
  return body ? body->velocity() : Vector2::zero();
}

void StickmanCtrl::SetVelocity(Vector2 v) {
  if (Rigidbody2D* body = _rigid2D.get()) body->SetVelocity(v);
}

void StickmanCtrl::SetHorizontalVelocity(float vx) { SetVelocity(Vector2{vx, Velocity().y}); }

void StickmanCtrl::SetKinematic(bool kinematic) {
  if (Rigidbody2D* body = _rigid2D.get()) body->SetIsKinematic(kinematic);
}

void StickmanCtrl::SetColliderFriction(float friction) {
  BoxCollider2D* box = _myCollider.get();
  if (!box) return;
  if (!box->sharedMaterial()) {
    Log::Once("StickmanCtrl.material." + gameObject().path(), LogLevel::Warning, "StickmanCtrl on ",
              gameObject().path(), ": the box collider has no material of its own; the ground friction switch is skipped");
    return;
  }
  // The body box and the solid colliders beside it on the hero (its heels) share the switch.
  // A material is read when a collider's shapes are made: re-enabling applies the change.
  for (Collider2D* solid : gameObject().GetComponents<Collider2D>()) {
    if (solid->isTrigger() || !solid->enabled()) continue;
    PhysicsMaterial2D* material = solid->sharedMaterial();
    if (!material) continue;
    material->SetFriction(friction);
    solid->SetEnabled(false);
    solid->SetEnabled(true);
  }
}

void StickmanCtrl::SetSensorActive(Component* sensor, bool active) {
  if (sensor) sensor->gameObject().SetActive(active);
}

void StickmanCtrl::TurnSkeleton(bool right) {
  if (SkeletonAnimation* skeleton = _skeleton.get()) {
    skeleton->transform().SetLocalEulerAngles(right ? Vector3{0.0f, 0.0f, 0.0f} : Vector3{0.0f, 180.0f, 0.0f});
  }
}

bool StickmanCtrl::facingRight() const {
  const SkeletonAnimation* skeleton = _skeleton.get();
  if (!skeleton) return true;
  return skeleton->transform().right().x >= 0.0f;
}

Vector2 StickmanCtrl::Facing() const { return facingRight() ? Vector2::right() : Vector2::left(); }

Transform* StickmanCtrl::openDoor() const { return _openDoor.get(); }

void StickmanCtrl::SetOpenDoor(Transform* door) { _openDoor.Reset(door); }

// ---------------------------------------------------------------------------------------------
// The game around the hero

int StickmanCtrl::SelectedHeroId() const {
  // A try skin handed over by the end-of-level panel wins over the selected hero.
  if (const GameController* game = GameController::Instance(); game && game->HasTrySkin()) return game->TrySkinID();
  return SaveKeys::HeroSelected().Get();
}

void StickmanCtrl::RegisterWithGameController() {
  GameController* game = GameController::Instance();
  if (!game) return;
  // The controller outlives the level: its stored handlers must not outlive this hero.
  Handle<StickmanCtrl> self(this);
  game->OnSetEvent(
      [self](float axis) {
        if (StickmanCtrl* hero = self.get()) hero->OnControllMove(axis);
      },
      [self] {
        if (StickmanCtrl* hero = self.get()) hero->OnStop();
      },
      [self] {
        if (StickmanCtrl* hero = self.get()) hero->OnClickJump();
      });
  game->OnSetAttack([self] {
    if (StickmanCtrl* hero = self.get()) hero->OnClickAttack();
  });
}

void StickmanCtrl::OnClickAttack() {
  if (_state == State::Dead || _state == State::Finish || _state == State::WallJump || _state == State::Push) return;
  if (_hasAttack) return;
  SetMyState(State::Attack);
}

void StickmanCtrl::ReportEndOfLevel() {
  if (GameController* game = GameController::Instance()) game->OnShowEndGame(_countCoin);
}

// The hero's sounds go through the game's sound manager, skipped while it is absent.
void StickmanCtrl::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}

void StickmanCtrl::PlaySoundRun(bool play) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySoundRun(play);
}

bool StickmanCtrl::SoundEffectsOn() const {
  const SoundManager* sound = SoundManager::Instance();
  return sound && sound->IsTurnSound();
}

// ---------------------------------------------------------------------------------------------
// Contacts

void StickmanCtrl::OnTriggerEnter2D(Collider2D& collider) {
  GameObject& other = collider.gameObject();
  if (!_touching.Enter(other)) return;
  if (_state == State::Dead || _state == State::Finish) return;

  if (other.CompareTag(Const::TAG_FINISH)) {
    OnFinishDoor(other);
  } else if (other.CompareTag(Const::TAG_FLOOR)) {
    OnKillZone();
  } else if (other.CompareTag(Const::TAG_THROW_GROUND)) {
    if (ThrowGround* pad = other.GetComponent<ThrowGround>()) pad->OnPlayAnim();
    // The shove sets Push itself, and does nothing while launched (Fly blocks a new shove).
    OnOtherPushMe(State::Push, Vector2{600.0f, 0.0f});
  } else if (other.CompareTag(Const::TAG_ARROW)) {
    const Vector3 up = other.transform().up();
    OnOtherPushMe(State::Push, Vector2{up.x, up.y} * -1000.0f);
  } else if (other.CompareTag(Const::TAG_TRAP_BOX)) {
    OnDead();
    PlaySound(SoundType::Hurt);
  } else if (other.CompareTag(Const::TAG_CHECK_POINT)) {
    _openDoor.Reset(&other.transform());
  } else if (other.CompareTag(Const::TAG_TRY_SKIN)) {
    // The try-skin stand's behaviour is not part of this build; its contact is skipped.
  } else if (other.CompareTag(Const::TAG_ITEM)) {
    if (Keywords::In(other.name(), Keywords::kCoaster)) {
      OnBoardCoaster(other.GetComponent<CoastedRollerCtrl>());
    } else if (Keywords::In(other.name(), Keywords::kCoin)) {
      _countCoin += 5;
    }
  }
}

void StickmanCtrl::OnTriggerExit2D(Collider2D& collider) {
  GameObject& other = collider.gameObject();
  if (!_touching.Exit(other)) return;
  if (other.CompareTag(Const::TAG_ITEM) && Keywords::In(other.name(), Keywords::kCoaster)) OnLeaveCoaster();
}

void StickmanCtrl::OnFinishDoor(GameObject& door) {
  DoorTargetCtrl* target = door.GetComponent<DoorTargetCtrl>();
  if (!target || !target->HasOpen) return;  // a closed door lets the hero run through
  SetMyState(State::Finish);                // the win animation, then the end of the level
  SetHorizontalVelocity(0.0f);
  PlaySound(SoundType::Portal);
  PlaySoundRun(false);
  if (FinishBox::RunnerLoses(door, gameObject())) {
    // The rival came first: "Lose" replaces the win animation, whose completion never comes.
    PlayOnce("Lose");
    StartCoroutine(IEEndLevelAfter(1.5f));
  } else if (Keywords::In(door.name(), Keywords::kImprision)) {
    StartCoroutine(IEFreeThenEnd(Handle<GameObject>(&door)));
  }
}

Routine StickmanCtrl::IEEndLevelAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  ReportEndOfLevel();
}

Routine StickmanCtrl::IEFreeThenEnd(Handle<GameObject> door) {
  // Shared, so the animation's callback stays safe if this routine is stopped first.
  auto freed = std::make_shared<bool>(false);
  if (TrackEntry* entry = PlayOnce("Set_free")) {
    entry->Complete = [freed](TrackEntry&) { *freed = true; };
  } else {
    *freed = true;
  }
  // A frame loop rather than a condition lambda inside co_await: GCC 12 destroys such a
  // temporary's captures twice, which freed the shared flag under the routine.
  while (!*freed) co_await NextFrame();
  ShowAnimation(Numbered("Win", Random::Range(1, 4)));
  if (GameObject* cage = door.get()) {
    if (ImprisionCtrl* prisoner = cage->GetComponent<ImprisionCtrl>()) prisoner->OnOpenLock();
  }
  co_await WaitForSeconds(1.5f);
  ReportEndOfLevel();
}

void StickmanCtrl::OnKillZone() {
  SetMyState(State::Dead);
  StartRespawn(0.5f);
  PlaySound(SoundType::Fall);
  RequestInterstitial();
  _failCount += 1;
  if (SaveKeys::Vibrate().Get() != 0) Vibrate();
  const GameController* game = GameController::Instance();
  Analytics::LogLevelFailed(game ? game->Level() : 0, _failCount);
}

void StickmanCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  // The body box and the two heels each begin a collision with the same object: react once.
  if (!_colliding.Enter(*other)) return;
  if (other->CompareTag(Const::TAG_PUSH_GROUND)) {
    if (_isFly) return;  // launched less than 0.2 s ago
    if (PushGround* spring = other->GetComponent<PushGround>()) spring->OnPlayAnim();
    OnSpringPush(1.5f);
  } else if (other->CompareTag(Const::TAG_GROUND)) {
    _isSlippery = Keywords::In(other->name(), Keywords::kIce);
    _isIronBars = Keywords::In(other->name(), Keywords::kIron);
    if (_state == State::Move) UpdateStateAnimation();
  } else if (other->CompareTag(Const::TAG_TNT)) {
    // Direct write: the blast throws the hero off whatever it was doing.
    _state = State::Dead;
    SetBodyCollidersEnabled(false);
    SetSensorActive(_wallCheck.get(), false);
    const float side = transform().position().x >= other->transform().position().x ? 1.0f : -1.0f;
    if (Rigidbody2D* body = _rigid2D.get()) body->AddForce(Vector2{720.0f * side, 720.0f}, ForceMode2D::Force);
    PlayOnce("Fall Die");
    StartRespawn(2.0f);
  }
}

void StickmanCtrl::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject) _colliding.Exit(*collision.gameObject);
}

// The body box and the solid colliders beside it (the heels) go off and on together.
void StickmanCtrl::SetBodyCollidersEnabled(bool enabled) {

  for (Collider2D* solid : gameObject().GetComponents<Collider2D>()) {
    if (!solid->isTrigger()) solid->SetEnabled(enabled);
  }
}

void StickmanCtrl::RequestInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowIntertial();
}

// The device's vibration is not part of this build: skipped as absent.
void StickmanCtrl::Vibrate() {}
