#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"
#include "core/Vector2.h"
#include "vocab/SoundType.h"
#include "vocab/State.h"
#include "vocab/WallType.h"
#include "world/base/IAttack.h"
#include "world/base/IHeroControl.h"
#include "world/base/IKnockDown.h"
#include "world/base/IPushable.h"

class BoxCollider2D;
class CoastedRollerCtrl;
class GameObject;
class GroundCheck;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class StandCheck;
class TopCheck;
class Transform;
class TrackEntry;
class WallJump;
struct AnimationEvent;
struct Collision2D;

// The stick-figure hero of a level: on the hero object (tag "Player") with its Rigidbody2D and
// BoxCollider2D (listed before this component), its skeleton child and its four sensor children.
// It turns the controls into running and jumping, keeps the hero's State, reacts to the feet
// sensor and handles death and respawn.
//
// The state changes through one setter (SetMyState) that ignores a change to the same state
// and every change while in Finish; the few direct writes are named where they happen.
//
// Units: world units and seconds; forces in the physics engine's force units (a force acts
// during one physics step). Scene references may be absent; each use is skipped then.
class TrySkinCtrl;

class StickmanCtrl : public Component, public IAttack, public IKnockDown, public IHeroControl, public IPushable {
  COMPONENT(StickmanCtrl)

 public:
  static constexpr float kMoveDeadZone = 0.1f;  // |input| must exceed this to run
  static constexpr float kAxisRamp = 5.0f;      // input units per second when starting
  static constexpr float kIronOrObstacleFactor = 0.3f;
  static constexpr float kIceFactor = 0.8f;
  static constexpr float kPendulumPush = 50.0f;  // relative force of a swing push per unit of input
  static constexpr float kPendulumJumpFactor = 0.8f;
  static constexpr float kGrowSeconds = 0.5f;  // the respawn scale tween
  static constexpr float kIdleVariantSeconds = 4.0f;
  static constexpr int kJumpFxPoolSize = 5;

  void DeclareFields(FieldVisitor& v) override;

  // ---- state ----
  State MyState() const { return _state; }
  // Refused when `value` is the current state or the state is Finish; else remembers the
  // previous state and refreshes the animation.
  void SetMyState(State value) override;
  State prevState() const { return _prevState; }

  // ---- controls (registered with the game controller on the first frame) ----
  void OnControllMove(float axis);
  void OnStop();
  void OnClickJump();
  // The attack control: Attack through the setter, refused in the states that refuse a jump
  // (Dead, Finish, WallJump, Push) and while an attack runs.
  void OnClickAttack();
  // The stop, also the touch manager's up-move. It does not clear the held input.
  void OnUpMove();
  // The jump, also the touch manager's jump: no ground test here.
  void OnJump();

  // ---- feet sensor ----
  void OnHitGround();
  void OnExitGround();

  // ---- the coaster (the hero's coaster contact calls these) ----
  // Gets on: from now on the controls drive the cart; the state becomes Coasted (a direct
  // write) unless it is Finish or already Coasted.
  void OnBoardCoaster(CoastedRollerCtrl* coaster);
  // Gets off: the controls move the hero again.
  void OnLeaveCoaster();
  bool isCoaster() const { return _isCoaster; }

  // ---- traversal hooks given to the wall and head sensors ----
  // The move dispatcher: outside Dead and Push it freezes the body (velocity 0, kinematic,
  // collider and feet sensor off), sets WallJump and starts the move's routine, which hands the
  // body back to physics at its end. Ignored: a slide (Dash) off the ground, a ledge climb
  // (Ground) while one runs, Pendulum and Elevator (they have no move here).
  void OnWallJump(WallType type);
  // Grabs a pendulum: hangs from it (kinematic, child of it) until the jump lets go.
  void OnPendulum(GameObject* pendulum);
  // A spring's launch upward with 600 × force; the hero counts as launched (Fly) for 0.2 s.
  void OnSpringPush(float force) override;
  // A shove into state `st` with a force applied once; nothing while launched (Fly).
  void OnOtherPushMe(State st, Vector2 force) override;

  // ---- death, respawn, freeze ----
  // A trap or an enemy's blow: Finish at once (input locked), "Lose", respawn after 2 s.
  void OnDead();
  // The hit contract: dies unless in Finish; the damage and direction change nothing.
  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}
  // The pig's blow: Dead at once, "Lose", respawn 1 s after that animation ends.
  void OnBeHit() override;
  // Starts the respawn routine: wait `delay` seconds of game time, fish-eye, OnReset.
  void StartRespawn(float delay);
  // Back to the respawn point: kinematic and grown from scale 0 over 0.5 s, in Jump.
  void OnReset();
  // false: frozen for a scene (Finish, "Excited"); true: back to Idle (direct writes).
  void OnActiveMe(bool active) override;

  // ---- animation (the state-to-animation table) ----
  void UpdateStateAnimation();
  // Plays `curent` once; when it completes runs `callback` (if any), then loops `next` if the
  // state is Idle.
  void OnPlayAnim(const std::string& curent, const std::string& next, std::function<void()> callback = {});
  // Skeleton events: "Attack" strikes what is around the attack point.
  void HandleEvent(TrackEntry& entry, const AnimationEvent& e);
  // Wears the data skin "Skins/" + skin over the base (unchanged when it is missing).
  void OnChangeSkin(const std::string& skin);
  // A random one of the five default skins.
  void OnRandomSkin();
  void InitJumpFxPool();
  // The first idle puff of the pool at the hero's position; none when all five play.
  void OnPlayJumpFx();

  // ---- read access (other behaviours, the state dump, tests) ----
  bool ObstacleAhead() const { return _obstacleAhead; }
  float maxAxis() const { return _maxAxis; }
  float axisMove() const { return _axisMove; }
  float moveSpeed() const { return _moveSpeed; }
  float jumpForce() const { return _jumpForce; }
  int countCoin() const { return _countCoin; }
  int failCount() const { return _failCount; }
  bool isSlippery() const { return _isSlippery; }
  bool isIronBars() const { return _isIronBars; }
  bool isFly() const { return _isFly; }
  bool isPendulum() const { return _isPendulum; }
  bool isDefaulSkin() const { return _isDefaulSkin; }
  // The skin the hero wears (or will wear once its skeleton is ready), as named under "Skins/".
  const std::string& skinName() const { return _skinName; }
  bool hasAttack() const { return _hasAttack; }
  // Facing right: the skeleton is not turned about the vertical axis.
  bool facingRight() const;
  Transform* openDoor() const;
  void SetOpenDoor(Transform* door);
  Rigidbody2D* rigidbody() const { return _rigid2D.get(); }
  BoxCollider2D* boxCollider() const { return _myCollider.get(); }
  SkeletonAnimation* skeleton() const { return _skeleton.get(); }
  GroundCheck* groundCheck() const { return _groundCheck.get(); }
  StandCheck* standCheck() const { return _standCheck.get(); }
  WallJump* wallCheck() const { return _wallCheck.get(); }
  TopCheck* topCheck() const { return _topCheck.get(); }
  const std::vector<Handle<ParticleSystem>>& jumpFxPool() const { return _listJumpFX; }

  // The hero's contacts with level objects, tested in this order (the first match wins):
  // trigger: "Finish" (an open door ends the level; "lose" and "Imprision" endings), "Floor"
  // (the kill zone), "ThrowGround", "Arrow", "Trap", "CheckPoint", "TrySkin", "Item" (a coaster
  // or a coin); collision: "PushGround" (a spring floor), "Ground" (the surface kind from its
  // name: "ice" slippery, "iron" an iron walkway), "TNT" (the blast). Ignored while Dead or
  // Finish (collisions in every state). Each object counts once however many of the hero's own
  // colliders touch it.
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetObstacleAhead(bool value);
  bool OnGroundNow() const;
  bool StandsOnGround() const;
  // The states that refuse a stop, a jump and an attack: Dead, Finish, WallJump and Push.
  bool ControlsLocked() const;
  // `base` followed by `n`: the numbered animations and skins ("Jump2", "Skin4").
  static std::string Numbered(const char* base, int n);
  void SetHorizontalVelocity(float vx);
  void SetVelocity(Vector2 v);
  Vector2 Velocity() const;
  void SetKinematic(bool kinematic);
  void SetColliderFriction(float friction);
  void SetSensorActive(Component* sensor, bool active);
  void TurnSkeleton(bool right);
  Vector2 Facing() const;

  // Animation helpers; each does nothing while the skeleton is missing or not yet awake.
  bool SkeletonReady() const;
  void ShowAnimation(const std::string& name);
  TrackEntry* PlayOnce(const std::string& name);
  void PlayJumpAnimation();
  void PlayAttack();
  void PlayFinishAnimation();

  // Sounds through the game's sound manager, skipped while there is none.
  void PlaySound(SoundType type);
  void PlaySoundRun(bool play);
  bool SoundEffectsOn() const;

  void RegisterHandlers();
  // The selected pet ("pet-selected" nonzero) follows this hero, made from _prfPet here.
  void CreatePetFollower();
  void OnTrySkin(TrySkinCtrl* stand);
  void TakeTrySkin(TrySkinCtrl& stand);
  // The game flow's part (the game controller): the hero's handlers, the try skin, the end of
  // a level.
  void RegisterWithGameFlow();
  int SelectedHeroId() const;
  void ReportEndOfLevel();

  void OnFinishDoor(GameObject& door);
  void OnKillZone();
  void SetBodyCollidersEnabled(bool enabled);
  void RequestInterstitial();
  void Vibrate();
  Routine IEEndLevelAfter(float seconds);
  Routine IEFreeThenEnd(Handle<GameObject> door);

  Routine IERespawn(float delay);
  Routine IEPushEnd();
  Routine IEFlyEnd();
  Routine IEShoveEnd();

  // The scripted moves started by the dispatcher (the body is frozen when they begin).
  Routine IEClimbLedge();
  Routine IEClimbWall();
  Routine IEMonkeyBars();
  Routine IECandle();
  Routine IESlide();
  // The candle's end: the body, collider and sensors back on, Idle, 1.8 up onto the ledge.
  void EndCandle();
  // Where the wall sensor is (the hero's position while it is missing).
  Vector2 WallSensorPosition() const;
  // Up tilted forward by 0.06 × facing, unit length: the exit jump of the climbs.
  Vector2 ForwardUp() const;
  // Which moves' routines run now, one bit per WallType.
  bool MoveRunning(WallType type) const;
  void SetMoveRunning(WallType type, bool running);
  std::uint32_t _runningMoves = 0;

  // Scene references.
  Handle<SkeletonAnimation> _skeleton;
  Handle<GroundCheck> _groundCheck;
  Handle<WallJump> _wallCheck;
  Handle<StandCheck> _standCheck;
  Handle<TopCheck> _topCheck;
  Handle<Transform> _stopWall;
  Handle<Transform> _atkPoint;
  Handle<Transform> _openDoor;
  Handle<GameObject> _prfPet;
  std::vector<Handle<ParticleSystem>> _fxSlash;
  Handle<ParticleSystem> _fxJump;
  Handle<ParticleSystem> _fxFootStep;
  bool _isHideBanner = false;

  // Fetched when created.
  Handle<Rigidbody2D> _rigid2D;
  Handle<BoxCollider2D> _myCollider;

  State _state = State::Idle;
  State _prevState = State::Idle;
  float _moveSpeed = 5.25f;
  float _jumpForce = 600.0f;
  float _maxAxis = 0.0f;
  float _axisMove = 0.0f;
  ContactCounter _touching;   // objects whose colliders touch the hero's own (trigger contacts)
  ContactCounter _colliding;  // objects in solid contact with the hero's body and heels
  int _countCoin = 0;
  int _failCount = 0;
  bool _isCoaster = false;
  Handle<CoastedRollerCtrl> _coastedCtrl;
  bool _isSlippery = false;
  bool _isIronBars = false;
  bool _obstacleAhead = false;
  bool _justFall = false;
  bool _isFly = false;
  bool _isPendulum = false;
  Handle<GameObject> _objPendulum;
  bool _hasTap = false;
  bool _walling = false;
  float _timeIdle = 0.0f;
  bool _isDefaulSkin = false;
  bool _hasAttack = false;
  bool _frozen = false;  // OnActiveMe(false) holds it until OnActiveMe(true) or SetMyState(Idle)
  int _comboAtk = 0;
  std::vector<Handle<ParticleSystem>> _listJumpFX;
  Handle<GameObject> _fxParent;

  // The skeleton wakes after this component: a skin or an animation asked for before that
  // is applied on the first frame.
  std::string _pendingSkin;
  std::string _skinName;  // the skin last asked for (worn once the skeleton is ready)
  bool _refreshOnStart = false;
  Tween _growTween;
};
