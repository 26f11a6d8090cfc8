/*
 * Opens a narrow way into the private part of PhysicsWorld. The world declares this class its
 * friend, and each static method passes its arguments straight to the private method of the same
 * name, keeping no state and adding no checks. The caller supplies the world, so a component must
 * still be holding a valid world pointer when it calls; PhysicsWorld clears those pointers when it
 * is destroyed.
 */
#pragma once
#include "physics/PhysicsWorld.h"

// The component side of PhysicsWorld: what Rigidbody2D, the colliders, the joints, the area
// effectors and the Box2D callbacks ask of the world they joined. Game code never needs it.
class PhysicsWorldAccess {
 public:
  static void AddBody(PhysicsWorld& world, Rigidbody2D& rb) { world.AddBody(rb); }
  static void RemoveBody(PhysicsWorld& world, Rigidbody2D& rb) { world.RemoveBody(rb); }
  static void AddCollider(PhysicsWorld& world, Collider2D& c) { world.AddCollider(c); }
  static void RemoveCollider(PhysicsWorld& world, Collider2D& c) { world.RemoveCollider(c); }
  static void RebuildCollider(PhysicsWorld& world, Collider2D& c) { world.RebuildCollider(c); }
  static void AddJoint(PhysicsWorld& world, Joint2D& j) { world.AddJoint(j); }
  static void RemoveJoint(PhysicsWorld& world, Joint2D& j) { world.RemoveJoint(j); }
  static void RebuildJoint(PhysicsWorld& world, Joint2D& j) { world.RebuildJoint(j); }
  static void AddEffector(PhysicsWorld& world, AreaEffector2D& e) { world.AddEffector(e); }
  static void RemoveEffector(PhysicsWorld& world, AreaEffector2D& e) { world.RemoveEffector(e); }
  static void RefreshMass(PhysicsWorld& world, Rigidbody2D& rb) { world.RefreshMass(rb); }
  static void TeleportToTransform(PhysicsWorld& world, Rigidbody2D& rb) { world.TeleportToTransform(rb); }
  static void BodyTypeChanged(PhysicsWorld& world, Rigidbody2D& rb) { world.BodyTypeChanged(rb); }
  // Box2D destroys a body's joints and fixtures along with it and reports them to the destruction
  // listener; this method and the next pass such reports on.
  static void OnJointDestroyed(PhysicsWorld& world, b2Joint* joint) { world.OnJointDestroyed(joint); }
  static void OnFixtureDestroyed(PhysicsWorld& world, b2Fixture* fixture) { world.OnFixtureDestroyed(fixture); }
};
