/*
 * Builds a Box2D wheel joint from the motor and suspension settings and keeps it up to date. Motor
 * changes go straight to the live joint, while suspension changes rebuild it, because Create works
 * out the axis and spring from them. Settings are stored first, so they also count when no joint
 * exists yet.
 */
#include "physics/WheelJoint2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/Mathf.h"

REGISTER_COMPONENT(WheelJoint2D);

namespace {
// The cast is unchecked and holds because Create makes nothing but wheel joints.
b2WheelJoint* Wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

void WheelJoint2D::DeclareFields(FieldVisitor& v) {
  Joint2D::DeclareFields(v);
  v.Field("useMotor", _useMotor);
  v.Field("motor", _motor);
  v.Field("suspension", _suspension);
}

b2Joint* WheelJoint2D::Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) {
  b2WheelJointDef d;
  // Box2D's body A carries the axis (the chassis), body B is the wheel.
  _ownIsWheel = connectedBody() == nullptr;
  d.bodyA = _ownIsWheel ? other : own;
  d.bodyB = _ownIsWheel ? own : other;
  const Vector2 anchorA = _ownIsWheel ? otherAnchor : ownAnchor;
  const Vector2 anchorB = _ownIsWheel ? ownAnchor : otherAnchor;
  d.localAnchorA.Set(anchorA.x, anchorA.y);
  d.localAnchorB.Set(anchorB.x, anchorB.y);
  const float axisAngle = _suspension.angle * Mathf::Deg2Rad;
  // The angle is a world direction at creation, 90 being straight up; stored in body A's space, it
  // then turns with that body.
  d.localAxisA = d.bodyA->GetLocalVector(b2Vec2(std::cos(axisAngle), std::sin(axisAngle)));
  d.enableMotor = _useMotor;
  d.motorSpeed = _motor.motorSpeed * Mathf::Deg2Rad;
  d.maxMotorTorque = std::max(0.0f, _motor.maxMotorTorque);
  if (_suspension.frequency > 0.0f) {
    // Stiffness depends on both masses, so they must be set by now. Masses 2 and 2 act as 1, and 2
    // Hz then gives about 158.
    b2LinearStiffness(d.stiffness, d.damping, _suspension.frequency, std::max(0.0f, _suspension.dampingRatio), d.bodyA,
                      d.bodyB);
  } else {
    // No spring: the wheel cannot travel along the axis at all.
    d.enableLimit = true;
    d.lowerTranslation = 0.0f;
    d.upperTranslation = 0.0f;
  }
  d.collideConnected = enableCollision();
  return world.CreateJoint(&d);
}

void WheelJoint2D::SetUseMotor(bool on) {
  _useMotor = on;
  if (b2Joint* j = joint()) {
    Wheel(j)->EnableMotor(on);
    // Body B is the wheel in both arrangements, so this wakes the part the motor drives.
    j->GetBodyB()->SetAwake(true);
  }
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
  _motor = m;
  if (b2Joint* j = joint()) {
    Wheel(j)->SetMotorSpeed(m.motorSpeed * Mathf::Deg2Rad);
    Wheel(j)->SetMaxMotorTorque(std::max(0.0f, m.maxMotorTorque));
    j->GetBodyB()->SetAwake(true);
  }
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
  _suspension = s;
  Rebuild();
}

float WheelJoint2D::jointSpeed() const {
  b2Joint* j = joint();
  return j ? Wheel(j)->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
  b2Joint* j = joint();
  return j ? Wheel(j)->GetJointTranslation() : 0.0f;
}
