#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"
#include "world/base/IAttack.h"

class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
class ShapeRenderer;
class TrackEntry;
struct AnimationEvent;
struct Collision2D;

// The spider: patrols, turns at walls, runs at a hero in front of it and bites it when close.
//
// Every physics step (unless dead) it probes at `_pointWallCheck`: a collider on layer 8 or 15
// within 0.1 there is a wall ahead (the walking direction flips when that first becomes true,
// so once per contact); a collider on layer 7 within 1 is the hero near. Every frame: with the
// hero near it faces it; at 1.3 or less horizontally it stands ("Idle") and bites ("Attack")
// each time its random period of 0.3 to 1.3 s runs out; farther it runs at 1.5 × `_speedMove`.
// Without a hero near it runs on at `_speedMove`. The bite is the attack animation's event
// named `eventName`: it strikes the near hero with OnBeHit(1, direction to the hero), with the
// sound "Spider_Bite".
//
// A body contact with a "Player" object kills the hero when their heights differ by less than
// 0.3; otherwise (from above or below) the hero bounces (velocity zero, upward force 400) and
// the spider dies. Any hit kills it: it pops up (force 300), loses its box collider so it falls
// through the floor, plays its dead animation and "Enemy_Dead", hides its third child (the
// health bar) and is removed 5 s later. Hits on a dead spider do nothing.
//
// Scene fields: "_skeleton", "_pointWallCheck", "_speedMove", "_redHP", "_orangeHP",
// "_totalHP", "_timeShowHp", "eventName", "animWalk", "animAttack", "animIdle", "animDead",
// "animRun", "animHit".
class SpiderCtrl : public Component, public IAttack {
  COMPONENT(SpiderCtrl)

 public:
  enum class Direct { None = 0, Left = 1, Right = 2 };
  enum class State { None = 0, Move = 1, Attack = 2, Idle = 3, Run = 4, BeHit = 5, Dead = 6 };

  static constexpr float kProbeRadius = 0.1f;
  static constexpr float kSightRadius = 1.0f;
  static constexpr float kBiteReach = 1.3f;
  static constexpr float kMinBitePeriod = 0.3f;
  static constexpr float kMaxBitePeriod = 1.3f;
  static constexpr float kChaseFactor = 1.5f;
  static constexpr float kSideContact = 0.3f;  // height difference below which a touch kills
  static constexpr float kBounceForce = 400.0f;
  static constexpr float kDeathPop = 300.0f;
  static constexpr float kRemoveAfter = 5.0f;

  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}
  void HandleEvent(TrackEntry& entry, const AnimationEvent& e);

  Direct MoveDirect() const { return _direct; }
  void SetMoveDirect(Direct value);
  bool WallAhead() const { return _wallAhead; }
  void SetWallAhead(bool value);
  State MyState() const { return _state; }
  void SetMyState(State value);

  bool playerNear() const { return _playerNear; }
  float bitePeriod() const { return _timeAtk; }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Move(float speed);

  // Scene fields.
  Handle<SkeletonAnimation> _skeleton;
  Handle<GameObject> _pointWallCheck;
  float _speedMove = 0.0f;
  Handle<ShapeRenderer> _redHP;
  Handle<ShapeRenderer> _orangeHP;
  int _totalHP = 1;
  float _timeShowHp = -1.0f;
  std::string eventName = "bite";
  std::string animWalk = "walk";
  std::string animAttack = "attack";
  std::string animIdle = "idle";
  std::string animDead = "dead";
  std::string animRun = "run";
  std::string animHit = "hit";

  bool _wallAhead = false;
  bool _hasMoveRight = false;
  int _countHP = 0;
  bool _atkDone = true;
  Vector2 _directMove;
  bool _playerNear = false;
  Handle<GameObject> _playerTransform;
  float _countAtk = 0.0f;
  float _timeAtk = 0.0f;
  Handle<Rigidbody2D> _myRigid;
  Direct _direct = Direct::None;
  State _state = State::None;
  ContactCounter _touching;
};
