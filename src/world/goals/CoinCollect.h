#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector3.h"
#include "vocab/SoundType.h"

class Collider2D;
class ParticleSystem;
class Transform;

// One coin (tag "Item", name with "Coin"; the hero counts it on the same contact). Touched by
// the hero, it turns its collider off and flies to a point one unit above the hero's origin
// on a bend that follows both every frame: slow at first, faster as time goes (the step grows
// by 1 / `_timeCurve` units per second). Within 0.1 of that point it stops, leaves its sparkle
// (`_fxCollect`) playing at the scene root, and deactivates itself.
//
// Units: world units and seconds.
// Scene fields: "_fxCollect" (ParticleSystem, may be absent), "_timeCurve" (0.4),
// "_hasMotion" (unused).
class CoinCollect : public Component {
  COMPONENT(CoinCollect)

 public:
  // The coin flies to the hero's origin plus this height.
  static constexpr float kTargetHeight = 1.0f;
  // The bend point sits this much above the midpoint.
  static constexpr float kBendHeight = 1.0f;
  static constexpr float kArrival = 0.1f;

  bool hasMoveToTarget() const { return _hasMoveToTarget; }
  Transform* target() const { return _target.get(); }
  float timeCount() const { return _timeCount; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void Arrive();
  // Through the game's sound manager; skipped while there is none.
  void PlaySound(SoundType type);

  Handle<ParticleSystem> _fxCollect;
  Handle<Transform> _target;
  bool _hasMoveToTarget = false;
  bool _hasMotion = false;
  float _timeCount = 0.0f;
  float _timeCurve = 0.4f;
  Vector3 _middlePoint;
  Vector3 m1;
  Vector3 m2;
};
