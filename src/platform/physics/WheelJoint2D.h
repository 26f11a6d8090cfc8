#pragma once
#include "core/ComponentRegistry.h"
#include "physics/Joint2D.h"

// A wheel on a suspension: put it on the chassis with the wheel as connectedBody. The wheel
// turns freely (or driven by the motor) and slides along the suspension axis against a spring.
// Without a connected body the own body is the wheel, held at a world point.
class WheelJoint2D final : public Joint2D {
  COMPONENT(WheelJoint2D)

 public:
  bool useMotor() const { return _useMotor; }
  void SetUseMotor(bool on);
  // Speed of the wheel relative to the chassis, degrees per second, counter-clockwise positive
  // (a wheel rolling to the right turns clockwise: negative).
  JointMotor2D motor() const { return _motor; }
  void SetMotor(JointMotor2D m);
  JointSuspension2D suspension() const { return _suspension; }
  void SetSuspension(JointSuspension2D s);
  // Wheel speed relative to the chassis, degrees per second; 0 when absent.
  float jointSpeed() const;
  // Travel along the suspension axis, world units.
  float jointTranslation() const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) override;

 private:
  bool _useMotor = false;
  JointMotor2D _motor;
  JointSuspension2D _suspension;
  bool _ownIsWheel = false;
};
