/*
 * Turns hinge settings kept in degrees into a Box2D revolute joint that works in radians. Create
 * reads the stored settings when the joint is made. The setters store their value first and then
 * push it to the live joint if there is one, so a value set while no joint exists is picked up by
 * the next Create.
 */
#include "physics/HingeJoint2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/Mathf.h"

REGISTER_COMPONENT(HingeJoint2D);

namespace {
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::DeclareFields(FieldVisitor& v) {
  Joint2D::DeclareFields(v);
  v.Field("useMotor", _useMotor);
  v.Field("motor", _motor);
  v.Field("useLimits", _useLimits);
  v.Field("limits", _limits);
}

// The own body is body B because Box2D measures the joint angle as B relative to A, which makes a
// positive angle a counter-clockwise turn of the own body.
b2Joint* HingeJoint2D::Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) {
  b2RevoluteJointDef d;
  d.bodyA = other;
  d.bodyB = own;
  d.localAnchorA.Set(otherAnchor.x, otherAnchor.y);
  d.localAnchorB.Set(ownAnchor.x, ownAnchor.y);
  // Makes the joint angle 0 at creation: with own at 50 degrees and other at 20 the reference is
  // 30 degrees, and the limits count from there.
  d.referenceAngle = own->GetAngle() - other->GetAngle();
  d.enableLimit = _useLimits;
  // Box2D needs lower <= upper, so limits given as 30 and -10 are ordered to -10..30.
  d.lowerAngle = std::min(_limits.min, _limits.max) * Mathf::Deg2Rad;
  d.upperAngle = std::max(_limits.min, _limits.max) * Mathf::Deg2Rad;
  d.enableMotor = _useMotor;
  d.motorSpeed = _motor.motorSpeed * Mathf::Deg2Rad;
  d.maxMotorTorque = std::max(0.0f, _motor.maxMotorTorque);
  d.collideConnected = enableCollision();
  return world.CreateJoint(&d);
}

void HingeJoint2D::SetUseMotor(bool on) {
  _useMotor = on;
  if (b2Joint* j = joint()) {
    Revolute(j)->EnableMotor(on);
    // A sleeping body is not simulated, so it is woken for the motor change to show.
    j->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
  _motor = m;
  if (b2Joint* j = joint()) {
    Revolute(j)->SetMotorSpeed(m.motorSpeed * Mathf::Deg2Rad);
    Revolute(j)->SetMaxMotorTorque(std::max(0.0f, m.maxMotorTorque));
    j->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint2D::SetUseLimits(bool on) {
  _useLimits = on;
  if (b2Joint* j = joint()) Revolute(j)->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  _limits = l;
  if (b2Joint* j = joint()) {
    Revolute(j)->SetLimits(std::min(l.min, l.max) * Mathf::Deg2Rad, std::max(l.min, l.max) * Mathf::Deg2Rad);
  }
}

float HingeJoint2D::jointAngle() const {
  b2Joint* j = joint();
  return j ? Revolute(j)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  b2Joint* j = joint();
  return j ? Revolute(j)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}
