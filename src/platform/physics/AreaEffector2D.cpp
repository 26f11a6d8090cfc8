/*
 * Puts a force area into the current physics world while it is enabled and turns its angle and
 * magnitude into a world-space force. OnDisable and the destructor both leave through _world, so
 * they do nothing when it is null.
 */
#include "physics/AreaEffector2D.h"

#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "physics/PhysicsWorld.h"
#include "physics/PhysicsWorldAccess.h"

REGISTER_COMPONENT(AreaEffector2D);

void AreaEffector2D::DeclareFields(FieldVisitor& v) {
  v.Field("forceAngle", _forceAngle);
  v.Field("forceMagnitude", _forceMagnitude);
  v.Field("useGlobalAngle", _useGlobalAngle);
  v.Field("drag", _drag);
  v.Field("angularDrag", _angularDrag);
  v.Field("colliderMask", _colliderMask);
}

AreaEffector2D::~AreaEffector2D() {
  if (_world) PhysicsWorldAccess::RemoveEffector(*_world, *this);
}

void AreaEffector2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) PhysicsWorldAccess::AddEffector(*w, *this);
}

void AreaEffector2D::OnDisable() {
  if (_world) PhysicsWorldAccess::RemoveEffector(*_world, *this);
}

Vector2 AreaEffector2D::WorldForce() const {
  // Bad numbers give zero force instead of passing NaN on.
  if (!std::isfinite(_forceAngle) || !std::isfinite(_forceMagnitude)) return {};
  float angle = _forceAngle * Mathf::Deg2Rad;
  Vector2 dir{std::cos(angle), std::sin(angle)};
  if (!_useGlobalAngle) {
    // The object's frame, mirroring included (a fan turned to face left blows left).
    const Vector3 d = transform().rotation() * Vector3{dir.x, dir.y, 0.0f};
    // Dropping z shortens a direction tilted out of the plane, so it is normalized to keep the
    // full magnitude: (0.5, 0) becomes (1, 0).
    dir = Vector2{d.x, d.y}.normalized();
  }
  return dir * _forceMagnitude;
}
