#pragma once
#include "core/ComponentRegistry.h"
#include "physics/Joint2D.h"

// A pin: the own body turns about the anchor relative to the connected body (or the world).
// Used for pendulums. Optional angle limits and motor.
class HingeJoint2D final : public Joint2D {
  COMPONENT(HingeJoint2D)

 public:
  bool useMotor() const { return _useMotor; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return _motor; }
  void SetMotor(JointMotor2D m);
  bool useLimits() const { return _useLimits; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return _limits; }
  void SetLimits(JointAngleLimits2D l);
  // The own body's angle relative to the connected one since creation, degrees; 0 when absent.
  float jointAngle() const;
  // Degrees per second.
  float jointSpeed() const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) override;

 private:
  bool _useMotor = false;
  JointMotor2D _motor;
  bool _useLimits = false;
  JointAngleLimits2D _limits;
};
