#pragma once
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "physics/ContactCounter.h"

class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;
struct Collision2D;

// A falling crusher on the object of its dynamic body. It hangs at its rest height (local
// height 0) with gravity scale 0; after a random 2 to 5 s it plays its skeleton's "attack"
// animation once, and the animation's "attack" event sets gravity scale 5, so it drops. Any
// collision beginning (floor, hero, anything solid) plays `_fxNuke`, shows "stand" and, after
// another random 2 to 5 s, it rises back to local height 0 over 1 s (gravity 0, velocity
// cleared) and the wait for the next fall begins. Which collider kills the hero is scene data
// (a "Trap"-tagged trigger that moves with the body).
//
// One step is pending at a time: scheduling a step (fall or return) replaces the pending one,
// so a crusher that touches the hero and then the floor rises once, 2 to 5 s after the last
// touch.
//
// Scene fields: "_fxNuke" (ParticleSystem, may be absent), "_rigid2D" (Rigidbody2D; its own
// when not set), "_skeleton" (SkeletonAnimation; its own when not set). Without a body it does
// nothing; without a skeleton it never falls (the "attack" event never comes).
class FallTrapCtrl : public Component {
  COMPONENT(FallTrapCtrl)

 public:
  static constexpr float kMinWait = 2.0f;  // seconds
  static constexpr float kMaxWait = 5.0f;
  static constexpr float kFallGravityScale = 5.0f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr const char* kAttack = "attack";  // the animation and its event
  static constexpr const char* kStand = "stand";

  // Every event of the skeleton's animations: "attack" drops the crusher.
  void HandleEvent(TrackEntry& entry, const AnimationEvent& e);

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

  // True while it moves back up to its rest height.
  bool isRising() const { return _rise.IsActive(); }

 protected:
  void Start() override;

 private:
  ContactCounter _landedOn;  // a body with several colliders (the hero) is one landing
  enum class Step { Fall, Return };
  void Schedule(Step step);
  Routine IEAfter(float seconds, Step step);
  void OnFall();
  void OnReturn();

  // Scene fields.
  Handle<ParticleSystem> _fxNuke;
  Handle<Rigidbody2D> _rigid2D;
  Handle<SkeletonAnimation> _skeleton;

  Tween _rise;
};
