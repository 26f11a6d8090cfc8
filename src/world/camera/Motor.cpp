/*
 * Copies the horizontal input axis into a wheel joint's motor each frame; the torque limit is set
 * once in Start and travels with every SetMotor call.
 */
#include "world/camera/Motor.h"

#include "core/FieldVisitor.h"
#include "input/Input.h"
#include "physics/WheelJoint2D.h"

REGISTER_COMPONENT(Motor);

void Motor::DeclareFields(FieldVisitor& v) { v.Field("motorWheel", motorWheel); }

void Motor::Start() {
  motor = JointMotor2D{};
  motor.motorSpeed = 0.0f;
  motor.maxMotorTorque = kMaxTorque;
}

void Motor::Update() {
  const float axis = Input::GetAxis("Horizontal");
  motor.motorSpeed = axis == 0.0f ? 0.0f : kSpeedPerAxis * axis;
  if (WheelJoint2D* wheel = motorWheel.get()) {
    wheel->SetMotor(motor);
    wheel->SetUseMotor(true);
  }
}
