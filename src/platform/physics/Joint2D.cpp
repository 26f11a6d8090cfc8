/*
 * Registers a joint component with the current physics world and asks for its Box2D joint to be
 * rebuilt when a setting fixed at creation changes. Calls after OnEnable go through _world and do
 * nothing while it is null. Setters store the new value before calling Rebuild, so the new joint
 * is built from it.
 */
#include "physics/Joint2D.h"

#include <cmath>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "physics/PhysicsWorld.h"
#include "physics/PhysicsWorldAccess.h"
#include "physics/Rigidbody2D.h"

void JointMotor2D::DeclareFields(FieldVisitor& v) {
  v.Field("motorSpeed", motorSpeed);
  v.Field("maxMotorTorque", maxMotorTorque);
}

void JointAngleLimits2D::DeclareFields(FieldVisitor& v) {
  v.Field("min", min);
  v.Field("max", max);
}

void JointSuspension2D::DeclareFields(FieldVisitor& v) {
  v.Field("dampingRatio", dampingRatio);
  v.Field("frequency", frequency);
  v.Field("angle", angle);
}

Joint2D::~Joint2D() {
  // Unregisters here too, so that the world is not left with a pointer to a destroyed joint.
  if (_world) PhysicsWorldAccess::RemoveJoint(*_world, *this);
}

void Joint2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) PhysicsWorldAccess::AddJoint(*w, *this);
}

void Joint2D::OnDisable() {
  if (_world) PhysicsWorldAccess::RemoveJoint(*_world, *this);
}

void Joint2D::DeclareFields(FieldVisitor& v) {
  v.Field("connectedBody", _connectedBody);
  v.Field("anchor", _anchor);
  v.Field("connectedAnchor", _connectedAnchor);
  v.Field("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
  v.Field("enableCollision", _enableCollision);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void Joint2D::Rebuild() {
  if (_world) PhysicsWorldAccess::RebuildJoint(*_world, *this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  // Setting the same body again returns early and leaves the existing joint as it is.
  if (body == _connectedBody.get()) return;
  _connectedBody.Reset(body);
  Rebuild();
}

void Joint2D::SetAnchor(Vector2 a) {
  // A NaN or infinite coordinate is refused whole: the old anchor and joint stay.
  if (!std::isfinite(a.x) || !std::isfinite(a.y)) return;
  _anchor = a;
  Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y)) return;
  _connectedAnchor = a;
  // Must be cleared before Rebuild, or the anchor just given would be replaced by one computed
  // from `anchor`.
  _autoConfigureConnectedAnchor = false;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
  if (on == _enableCollision) return;
  _enableCollision = on;
  Rebuild();
}
