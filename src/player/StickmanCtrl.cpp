/*
 * Drives the hero from input, frame time and its sensors. Awake finds the body, picks the skin and
 * hooks up the touch actions; Start then wires the sensors, the level's controls and the animation
 * events. A move control only stores its target in _maxAxis, which Update turns into velocity,
 * while the feet sensor's callbacks handle landing and take-off. State changes here go through
 * SetMyState, which keeps the previous state and refreshes the animation; boarding a coaster
 * writes the state directly. A pendulum or a coaster redirects the same controls, so the control
 * code checks those flags before it moves the hero.
 */
#include "player/StickmanCtrl.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "anim/AnimationEvent.h"
#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "collection/PetFollower.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "flow/IGameFlow.h"
#include "widgets/InputMgr.h"
#include "vocab/Const.h"
#include "vocab/Layers.h"
#include "vocab/SaveKeys.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/Rigidbody2D.h"
#include "player/GroundCheck.h"
#include "player/StandCheck.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"
#include "render/ParticleSystem.h"
#include "services/AdsManager.h"
#include "world/platforms/CoastedRollerCtrl.h"

// The hero's core: state, creation, controls, frame update, ground and body. Its other seams:
// StickmanCtrlMoves.cpp (traversal moves), StickmanCtrlContacts.cpp (contacts, death and
// respawn), StickmanCtrlLook.cpp (animation, skins, effects, sounds).

REGISTER_COMPONENT(StickmanCtrl);

std::string StickmanCtrl::Numbered(const char* base, int n) { return base + std::to_string(n); }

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
    // strtof leaves end at the start when it reads no number, so "abc" gives 0, while "-1" gives
    // -1 and "0.5x" gives 0.5.
    OnControllMove(end != arg.c_str() ? axis : 0.0f);
  });
  v.MethodArg("OnActiveMe", [this](const std::string& arg) { OnActiveMe(arg == "true" || arg == "1"); });
}

// ---------------------------------------------------------------------------------------------
// State

void StickmanCtrl::SetMyState(State value) {
  // A piece that froze the hero (OnActiveMe(false): the chest, the door sequence) hands control
  // back by setting Idle; every other change is ignored while in Finish.
  if (_frozen && value == State::Idle && _state == State::Finish) {
    OnActiveMe(true);
    return;
  }
  if (value == _state || _state == State::Finish) return;
  _prevState = _state;
  _state = value;
  UpdateStateAnimation();
}

void StickmanCtrl::SetObstacleAhead(bool value) {
  // FixedUpdate reports on every step; without this test the animation would be refreshed each
  // time.
  if (value == _obstacleAhead) return;
  _obstacleAhead = value;
  UpdateStateAnimation();
}

// ---------------------------------------------------------------------------------------------
// Creation and first frame

void StickmanCtrl::Awake() {
  // The touch manager's actions reach this hero while it lives; a later hero replaces them.
  Handle<StickmanCtrl> self(this);
  // Empty functions, so that a call does nothing and an earlier hero's actions are replaced.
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
  // Hero 1 wears "Skin3" and hero 2 "Skin4"; hero 0 asks for no change of skin.
  if (heroId != 0) OnChangeSkin(Numbered("Skin", heroId + 2));

  OnReset();
}

void StickmanCtrl::Start() {
  // What the skeleton could not take before it woke.
  if (!_pendingSkin.empty()) {
    // Taken out and cleared before the call, so a skin that OnChangeSkin might store here again is
    // not wiped afterwards.
    std::string skin = std::move(_pendingSkin);
    _pendingSkin.clear();
    OnChangeSkin(skin);
  }
  if (_refreshOnStart) {
    _refreshOnStart = false;
    UpdateStateAnimation();
  }

  RegisterHandlers();
  RegisterWithGameFlow();

  if (SkeletonReady()) {
    Handle<StickmanCtrl> self(this);
    AnimationStateListener listener;
    listener.event = [self](TrackEntry& entry, const AnimationEvent& e) {
      if (StickmanCtrl* hero = self.get()) hero->HandleEvent(entry, e);
    };
    _skeleton->animationState()->AddListener(std::move(listener), lifeToken());
  }
  InitJumpFxPool();
  if (AdsManager* ads = AdsManager::Instance()) {
    if (_isHideBanner) {
      ads->OnHideBanner();
    } else {
      ads->OnShowBanner();
    }
  }
  CreatePetFollower();
}

void StickmanCtrl::CreatePetFollower() {
  const int pet = SaveKeys::PetSelected().Get();
  GameObject* prefab = _prfPet.get();
  if (pet == 0 || !prefab) return;
  GameObject* follower = GameObject::Instantiate(*prefab, transform().position(), Quaternion::identity());
  if (PetFollower* pf = follower->GetComponent<PetFollower>()) pf->SetWitcher(&gameObject(), pet);
}

void StickmanCtrl::RegisterHandlers() {
  if (GroundCheck* feet = _groundCheck.get()) {
    feet->OnSetEvent([this] { OnHitGround(); }, [this] { OnExitGround(); });
  }
  if (WallJump* wall = _wallCheck.get()) {
    wall->OnSetEvent([this](WallType type) { OnWallJump(type); });
  }
  if (TopCheck* head = _topCheck.get()) {
    // The head sensor shares the wall handler with _wallCheck and also reports pendulums.
    head->OnSetEvent([this](WallType type) { OnWallJump(type); }, [this](GameObject* obj) { OnPendulum(obj); });
  }
}

// ---------------------------------------------------------------------------------------------
// Controls

void StickmanCtrl::OnControllMove(float axis) {
  // On a pendulum a press is a single push, not a held direction: _hasTap blocks further pushes
  // until OnStop or OnUpMove clears it. The axis scales the push along the body's own x axis, so
  // -1 pushes as hard one way as 1 does the other. _maxAxis is left alone.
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
  // Cleared before OnUpMove, which may return early; otherwise Update would take up the run again
  // as soon as the controls unlock.
  _maxAxis = 0.0f;
  OnUpMove();
}

// States in which input must not move the hero or change its state. The callers here test
// _hasAttack beside it, since a running attack blocks them too.
bool StickmanCtrl::ControlsLocked() const {
  return _state == State::Dead || _state == State::Finish || _state == State::WallJump || _state == State::Push;
}

void StickmanCtrl::OnClickJump() {
  // The ground test is made here and not in OnJump, so a direct caller such as InputMgr::ActJump
  // goes without it.
  if (OnGroundNow() || _isPendulum) OnJump();
}

void StickmanCtrl::OnUpMove() {
  if (_isPendulum) {
    _hasTap = false;
    return;
  }
  if (_isCoaster) {
    // Letting go only stops the coaster; the hero stays on board until a jump or OnLeaveCoaster
    // clears _isCoaster.
    if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) coaster->move = false;
    return;
  }
  // Dead ignores input until the respawn: an Idle here would cut the death animation short,
  // and with it the respawn that waits for its end.
  if (ControlsLocked() || _hasAttack) return;
  const bool grounded = OnGroundNow();
  if (grounded) {
    SetMyState(State::Idle);
    PlaySoundRun(false);
  }
  // In the air only the sideways speed goes; the state and the vertical speed stay, so releasing
  // the control does not cut a jump short.
  SetHorizontalVelocity(0.0f);
  _axisMove = 0.0f;
  // Comes after Idle and replaces it when the feet touch something but no ground lies under the
  // hero's centre, as at an edge.
  if (grounded && !StandsOnGround()) SetMyState(State::StandDanger);
}

void StickmanCtrl::OnJump() {
  if (_isPendulum) {
    // The body must be dynamic again before the force below, because forces do not move a
    // kinematic body.
    SetKinematic(false);
    SetMyState(State::Jump);
    _isPendulum = false;
    Vector2 swing = Vector2::zero();
    Rigidbody2D* pendulumBody = nullptr;
    if (GameObject* pendulum = _objPendulum.get()) pendulumBody = pendulum->GetComponentInParent<Rigidbody2D>();
    gameObject().SetParent(nullptr);
    // The hero turned with the weight while hanging; it lets go upright (its body never rotates).
    transform().SetRotation(Quaternion::identity());
    // Off so that this jump cannot catch a pendulum again at once; OnHitGround switches the sensor
    // back on.
    SetSensorActive(_topCheck.get(), false);
    if (pendulumBody) {
      const Vector2 v = pendulumBody->velocity();
      // Only the direction of the swing counts, not its speed. A weight moving right gives (1, 0),
      // which with up makes (1, 1): a diagonal launch with about 1.41 times the force of one from
      // rest, where swing stays zero. A weight moving straight down cancels the upward part.
      if (v.magnitude() > 0.00001f) swing = v.normalized();
    }
    if (Rigidbody2D* body = _rigid2D.get()) body->AddForce((swing + Vector2::up()) * _jumpForce * kPendulumJumpFactor);
    if (pendulumBody) pendulumBody->SetVelocity(Vector2::zero());
    return;
  }
  // Cleared before the lock test, so a jump gets the hero off the coaster even when the jump
  // itself is refused.
  _isCoaster = false;
  if (ControlsLocked() || _hasAttack) return;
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
    // Riding a coaster, the controls drive the coaster (the jump control still gets off).
    if (_isCoaster) {
      if (CoastedRollerCtrl* coaster = _coastedCtrl.get()) {
        coaster->move = true;
        coaster->SetRealSpeed(_maxAxis < 0.0f ? -coaster->speed : coaster->speed);
      }
      return;
    }
    // Leaves the whole update, so the fall animation and the idle timer below wait as well.
    if (ControlsLocked() || _hasAttack) return;
    SetMyState(State::Move);
    // Changes by at most kAxisRamp * dt a frame and never passes the target. Reversing from 1 to
    // -1 therefore slows through 0 first, while the skeleton, turned by _maxAxis, faces the new
    // way at once.
    _axisMove = Mathf::MoveTowards(_axisMove, _maxAxis, kAxisRamp * dt);
    TurnSkeleton(_maxAxis > 0.0f);
    float k = 1.0f;
    // The factors do not multiply: iron bars or an obstacle ahead outrank ice, so one factor at
    // most applies.
    if (_isIronBars || _obstacleAhead) {
      k = kIronOrObstacleFactor;
    } else if (_isSlippery) {
      k = kIceFactor;
    }
    SetHorizontalVelocity(k * _axisMove * _moveSpeed);
  }

  if (_state == State::Move || _state == State::Jump || _state == State::Fly) {
    const float vy = Velocity().y;
    // The limit just above zero starts the fall near the top of a jump. _justFall keeps a new
    // random variant from being picked every frame.
    if (vy < 0.1f && !OnGroundNow() && !_justFall) {
      ShowAnimation(Numbered("Fall", Random::Range(1, 4)));
      _justFall = true;
    }
    // Comes after the fall pick and so overrides it in flight: a vy of 2 shows "Jump4", a vy of 0
    // or below "Fall3".
    if (_isFly) ShowAnimation(vy > 0.0f ? "Jump4" : "Fall3");
  }

  // Frames spent in other states count too; here the timer starts over only when it runs out while
  // the hero is idle.
  _timeIdle += dt;
  if (_timeIdle >= kIdleVariantSeconds && _state == State::Idle) {
    _timeIdle = 0.0f;
    OnPlayAnim(Numbered("Idle", Random::Range(1, 3)), "Idle1");
  }
}

void StickmanCtrl::FixedUpdate() {
  if (_state == State::Dead || _state == State::Finish) return;
  // Stays false when no _stopWall point is assigned, so Update then never slows the hero for an
  // obstacle.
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
  // Must come before Idle is set, which would hide that the hero landed from a wall jump and let
  // its sideways speed carry on.
  if (_state == State::WallJump) SetHorizontalVelocity(0.0f);
  SetMyState(State::Idle);
  _hasAttack = false;

  if (StandsOnGround()) {
    Handle<StickmanCtrl> self(this);
    // OnExitGround clears _isSlippery, so "Unbalance" plays only if the flag has been set again by
    // the time of this landing.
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
  // A hero who was idle when the ground went away becomes Jump, because Update looks for a fall
  // only in Move, Jump and Fly.
  if (_state != State::Jump && _state != State::Dead && _state != State::Finish && _state != State::Fly) {
    SetMyState(State::Jump);
  }
  // Without friction the hero slides down along a wall instead of sticking to it; OnHitGround sets
  // it back to 1.
  SetColliderFriction(0.0f);
  _isIronBars = false;
  _isSlippery = false;
  if (ParticleSystem* dust = _fxFootStep.get()) dust->Stop();
}

void StickmanCtrl::OnBoardCoaster(CoastedRollerCtrl* coaster) {
  // The flag and the handle are updated even when the state is not, so changing coasters while
  // already Coasted redirects the controls to the new one.
  _isCoaster = true;
  _coastedCtrl.Reset(coaster);
  if (_state == State::Finish || _state == State::Coasted) return;
  // Direct write with the previous state and an animation refresh ("Sit_down").
  _prevState = _state;
  _state = State::Coasted;
  UpdateStateAnimation();
}

// Only the controls return to the hero; the state stays Coasted until something else changes it.
void StickmanCtrl::OnLeaveCoaster() { _isCoaster = false; }

// ---------------------------------------------------------------------------------------------
// Body, sensors, facing

bool StickmanCtrl::OnGroundNow() const {
  const GroundCheck* feet = _groundCheck.get();
  // A hero with no feet sensor counts as airborne, so OnClickJump then works only on a pendulum.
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

// Keeps the vertical speed, so running and stopping leave jumps and falls to gravity.
void StickmanCtrl::SetHorizontalVelocity(float vx) { SetVelocity(Vector2{vx, Velocity().y}); }

void StickmanCtrl::SetKinematic(bool kinematic) {
  if (Rigidbody2D* body = _rigid2D.get()) body->SetIsKinematic(kinematic);
}

void StickmanCtrl::SetColliderFriction(float friction) {
  BoxCollider2D* box = _myCollider.get();
  if (!box) return;
  // The body box decides for all: without a material on it, the other colliders are not switched
  // either.
  if (!box->sharedMaterial()) {
    Log::Once("StickmanCtrl.material." + gameObject().path(), LogLevel::Warning, "StickmanCtrl on ",
              gameObject().path(),
              ": the box collider has no material of its own; the ground friction switch is skipped");
    return;
  }
  // The body box and the solid colliders beside it on the hero (its heels) share the switch.
  // A material is read when a collider's shapes are made: re-enabling applies the change.
  for (Collider2D* solid : gameObject().GetComponents<Collider2D>()) {
    // Disabled colliders must be passed over, because the off-and-on step below would leave them
    // enabled.
    if (solid->isTrigger() || !solid->enabled()) continue;
    PhysicsMaterial2D* material = solid->sharedMaterial();
    if (!material) continue;
    material->SetFriction(friction);
    solid->SetEnabled(false);
    solid->SetEnabled(true);
  }
}

void StickmanCtrl::SetSensorActive(Component* sensor, bool active) {
  // This switches the sensor's whole object, so a sensor must sit on a child; on the hero's own
  // object it would switch off the hero.
  if (sensor) sensor->gameObject().SetActive(active);
}

// A half turn about y mirrors the skeleton alone; the hero's object and its colliders do not turn.
void StickmanCtrl::TurnSkeleton(bool right) {
  if (SkeletonAnimation* skeleton = _skeleton.get()) {
    skeleton->transform().SetLocalEulerAngles(right ? Vector3{0.0f, 0.0f, 0.0f} : Vector3{0.0f, 180.0f, 0.0f});
  }
}

bool StickmanCtrl::facingRight() const {
  const SkeletonAnimation* skeleton = _skeleton.get();
  if (!skeleton) return true;
  // Reads back what TurnSkeleton set: an angle of 0 gives x = 1, and 180 gives x = -1.
  return skeleton->transform().right().x >= 0.0f;
}

Vector2 StickmanCtrl::Facing() const { return facingRight() ? Vector2::right() : Vector2::left(); }

Transform* StickmanCtrl::openDoor() const { return _openDoor.get(); }

void StickmanCtrl::SetOpenDoor(Transform* door) { _openDoor.Reset(door); }

// The body box and the solid colliders beside it (the heels) go off and on together.
void StickmanCtrl::SetBodyCollidersEnabled(bool enabled) {
  for (Collider2D* solid : gameObject().GetComponents<Collider2D>()) {
    // Takes in colliders that are already disabled, so enabling turns on every solid collider on
    // the hero, whoever switched it off.
    if (!solid->isTrigger()) solid->SetEnabled(enabled);
  }
}

// ---------------------------------------------------------------------------------------------
// The game around the hero

int StickmanCtrl::SelectedHeroId() const {
  // A try skin handed over by the end-of-level panel wins over the selected hero.
  if (const IGameFlow* game = IGameFlow::Current(); game && game->HasTrySkin()) return game->TrySkinID();
  return SaveKeys::HeroSelected().Get();
}

void StickmanCtrl::RegisterWithGameFlow() {
  IGameFlow* game = IGameFlow::Current();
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
  if (ControlsLocked() || _hasAttack) return;
  // Needs no ground, so an attack can also begin in the air; _hasAttack is not set at this point.
  SetMyState(State::Attack);
}

void StickmanCtrl::ReportEndOfLevel() {
  if (IGameFlow* game = IGameFlow::Current()) game->OnShowEndGame(_countCoin);
}
