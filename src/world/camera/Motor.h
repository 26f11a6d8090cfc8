#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/Joint2D.h"

class WheelJoint2D;

// A wheel driven by the "Horizontal" input axis (keys or a game pad's stick): every frame the
// wheel joint's motor turns at -10000 × the axis (degrees a second), with a torque limit of
// 50000, so an axis at 0 brakes the wheel.
//
// Scene fields: "motorWheel" (WheelJoint2D).
class Motor : public Component {
  COMPONENT(Motor)

 public:
  static constexpr float kMaxTorque = 50000.0f;
  static constexpr float kSpeedPerAxis = -10000.0f;

  JointMotor2D motor;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<WheelJoint2D> motorWheel;
};
