#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "core/Vector2.h"
#include "vocab/WallType.h"

class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
struct Collision2D;

// The rival runner of race levels: a stick figure with the hero's skeleton, tinted (0.9, 0, 1),
// and the hero's feet and wall sensors. It stands until OnStart (its StartAI zone), then runs
// right at its own speed, random in [4.2, 5] per level:
//   - a "JumpBox" trigger makes it jump at once (upward force 600..700), or, with a draw of
//     0..99 above 80, back up first: "Idle1" 0.5 s, runs back 0.5..1 in 0.3..0.8 s at animation
//     speed 0.6, "Idle1" 0..0.5 s, then runs forward at 1.2 × its speed and jumps once it is
//     back at the box's entry point (Gear). Each box is used once until it falls to the "Floor".
//   - every wall kind its wall sensor reports is climbed: box off and body kinematic for 0.4 s
//     ("Climb_up"), then thrown up and slightly forward (600, "Jump1"), 0.3 s later its
//     horizontal speed is cleared and its box back on. Climbs run before the start too; a
//     report during a climb is not a second climb.
//   - a "PushGround" it lands on plays its animation and throws it up (960), once per landing.
//   - the "Floor" (fell out) puts it back at its start; every jump box can be used again.
//   - a "Finish" stops it for good with "Win1".."Win3", or "Lose" when that finish object's name
//     already holds "lose" (the hero got there first).
// Nothing kills it and it never calls the hero. Its object should carry the tag "Player" so a
// finish box counts its arrival.
//
// Scene fields: "_skeleton", "_checkGround" (the object of its feet sensor), "_wallCheck" (the
// object of its wall sensor).
class AICtrl : public Component {
  COMPONENT(AICtrl)

 public:
  enum class AIState { Idle = 0, Move = 1, Gear = 2, Ready = 3, Climb = 4, Finish = 5 };

  static constexpr float kMinSpeed = 4.2f, kMaxSpeed = 5.0f;
  static constexpr float kGearFactor = 1.2f;
  static constexpr float kMinJump = 600.0f, kMaxJump = 700.0f;
  static constexpr float kPushForce = 600.0f * 1.6f;
  static constexpr float kClimbForce = 600.0f;
  static constexpr float kJumpBoxArrive = 0.05f;

  void OnStart() { _canStart = true; }
  void OnGround();
  void OnExitGround();
  void OnCheckWall(WallType type);

  AIState state() const { return _state; }
  bool started() const { return _canStart; }
  float speed() const { return _mySpeed; }
  // The running speed for this state: 1.2 × the speed in the run-up's dash.
  float runSpeed() const { return _state == AIState::Gear ? _mySpeed * kGearFactor : _mySpeed; }
  Vector2 beginPosition() const { return _beginPosition; }
  size_t usedJumpBoxes() const { return _listJumpBox.size(); }
  int jumps() const { return _jumps; }
  // For tests and scene wiring: the speed otherwise drawn on the first frame.
  void SetSpeed(float speed) { _mySpeed = speed; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Jump();
  void Show(const char* animation);
  void SetHorizontalVelocity(float vx);
  Routine IERunUp();
  Routine IEClimb();

  Handle<SkeletonAnimation> _skeleton;
  Handle<GameObject> _checkGround;
  Handle<GameObject> _wallCheck;

  bool _isGround = false;
  Handle<Rigidbody2D> _rigid2D;
  Handle<BoxCollider2D> _myBox;
  Vector2 _jumpPosition;
  std::vector<Handle<Collider2D>> _listJumpBox;
  AIState _state = AIState::Move;
  bool _canStart = false;
  Vector2 _beginPosition;
  bool _hasPush = false;
  float _mySpeed = kMinSpeed;
  int _jumps = 0;
  bool _climbing = false;
};
