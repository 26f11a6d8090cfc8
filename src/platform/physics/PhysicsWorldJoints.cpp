/*
 * Keeps Box2D joints in step with Joint2D components and holds the list of area effectors.
 * AddJoint and RebuildJoint only queue a joint; FlushJoints then calls CreateJoint, which needs
 * the bodies in the world and links component and b2Joint both ways. ReleaseJoint cuts both links
 * and destroys the joint, while OnJointDestroyed handles one that Box2D destroys itself. Effectors
 * are only registered here and get no Box2D object.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <sstream>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "core/Scene.h"
#include "physics/AreaEffector2D.h"
#include "physics/Box2DConversions.h"
#include "physics/Collider2D.h"
#include "physics/Joint2D.h"
#include "physics/PhysicsCallbacks.h"
#include "physics/Rigidbody2D.h"
#include "physics/ShapeBuilder.h"
#include "physics/PhysicsWorldInternal.h"

using Box2DConversions::FromB2;
using Box2DConversions::ToB2;
using namespace PhysicsWorldInternal;

// ---- joints ----

void PhysicsWorld::AddJoint(Joint2D& j) {
  if (j._world) return;
  j._world = this;
  Register(_joints, j);
  MarkPending(j);
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
  if (j._world != this) return;
  ReleaseJoint(j);
  if (j._pending) {
    j._pending = false;
    auto it = std::find(_pendingJoints.begin(), _pendingJoints.end(), &j);
    if (it != _pendingJoints.end()) _pendingJoints.erase(it);
  }
  Unregister(_joints, j);
  j._world = nullptr;
}

void PhysicsWorld::RebuildJoint(Joint2D& j) {
  if (j._world != this) return;
  ReleaseJoint(j);
  MarkPending(j);
}

void PhysicsWorld::MarkPending(Joint2D& j) {
  if (j._pending) return;
  j._pending = true;
  _pendingJoints.push_back(&j);
}

void PhysicsWorld::FlushJoints() {
  if (_pendingJoints.empty()) return;
  std::vector<Joint2D*> list;
  // A single pass: a joint marked while this list is worked off waits for the next flush.
  list.swap(_pendingJoints);
  for (Joint2D* j : list) {
    if (!j->_pending) continue;
    j->_pending = false;
    CreateJoint(*j);
  }
}

void PhysicsWorld::CreateJoint(Joint2D& j) {
  if (j._joint) return;
  Rigidbody2D* own = j.attachedRigidbody();
  Rigidbody2D* other = j.connectedBody();
  if (!own && !j._warnedNoBody) {
    j._warnedNoBody = true;
    Log::Warning(std::string(j.TypeName()) + " on '" + j.gameObject().path() +
                 "' needs a Rigidbody2D on the same object; it does nothing until one is added");
  }
  // Waits (not pending) until AddBody brings the missing body into the world.
  if (!own || own->_world != this || !own->_body) return;
  if (other && (other->_world != this || !other->_body)) return;
  if (other == own) {
    Log::Warning(std::string(j.TypeName()) + " on '" + j.gameObject().path() +
                 "' is connected to its own body; ignored");
    return;
  }
  const Affine2 ownWorld = Affine2::FromTransform(own->transform());
  const Vector2 worldAnchor = ownWorld.Apply(j._anchor);
  // The body knows no scale, so the anchor is mapped into its frame: anchor (0.5, 0) on an
  // unrotated object at (10, 0) with scale 2 lies at (11, 0) in the world and, with the body
  // synced there, at (1, 0) on the body.
  const Vector2 ownLocal = own->_synced.Local(ownWorld).Apply(j._anchor);
  Vector2 otherLocal;
  if (other) {
    const Affine2 otherWorld = Affine2::FromTransform(other->transform());
    if (j._autoConfigureConnectedAnchor) {
      // Makes both anchors meet at the same world point; a connected object with zero scale has no
      // inverse and keeps its stored anchor.
      if (otherWorld.Invertible()) j._connectedAnchor = otherWorld.Inverse().Apply(worldAnchor);
    }
    otherLocal = other->_synced.Local(otherWorld).Apply(j._connectedAnchor);
  } else {
    // Without a connected body the connected anchor is a world position.
    if (j._autoConfigureConnectedAnchor) j._connectedAnchor = worldAnchor;
    otherLocal = j._connectedAnchor;  // the ground body sits at the origin
  }
  b2Body* otherBody = other ? other->_body : _ground;
  b2Joint* bj = j.Create(*_world, own->_body, otherBody, ownLocal, otherLocal);
  if (!bj) return;
  bj->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  j._joint = bj;
  own->_body->SetAwake(true);
  otherBody->SetAwake(true);
}

void PhysicsWorld::ReleaseJoint(Joint2D& j) {
  if (!j._joint) return;
  b2Joint* bj = j._joint;
  // Both links are cut before the joint is destroyed, so JointOf returns null for it from here on.
  j._joint = nullptr;
  bj->GetUserData().pointer = 0;
  bj->GetBodyA()->SetAwake(true);
  bj->GetBodyB()->SetAwake(true);
  _world->DestroyJoint(bj);
}

void PhysicsWorld::OnJointDestroyed(b2Joint* bj) {
  Joint2D* j = JointOf(bj);
  if (!j) return;
  // Box2D frees this joint itself, so the pointer is only forgotten, and the component queued to
  // be made again.
  j->_joint = nullptr;
  if (j->_world == this) MarkPending(*j);
}

// ---- area effectors ----

void PhysicsWorld::AddEffector(AreaEffector2D& e) {
  if (e._world) return;
  e._world = this;
  Register(_effectors, e);
}

void PhysicsWorld::RemoveEffector(AreaEffector2D& e) {
  if (e._world != this) return;
  Unregister(_effectors, e);
  e._world = nullptr;
}
