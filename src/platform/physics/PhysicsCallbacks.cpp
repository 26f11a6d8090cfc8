/*
 * Passes Box2D's callbacks on to the physics world: contacts to its recorder, layer checks to its
 * settings, and destroyed joints and fixtures to PhysicsWorldAccess.
 */
#include "physics/PhysicsCallbacks.h"

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/PhysicsWorldAccess.h"

void PhysicsCallbacks::BeginContact(b2Contact* contact) { _world.contacts().Begin(*contact); }

void PhysicsCallbacks::EndContact(b2Contact* contact) { _world.contacts().End(*contact); }

// Replaces Box2D's default filter, so fixture category, mask and group bits play no part here. A
// fixture without a collider is let through.
bool PhysicsCallbacks::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = PhysicsWorld::ColliderOf(fixtureA);
  const Collider2D* b = PhysicsWorld::ColliderOf(fixtureB);
  if (!a || !b) return true;
  return _world.settings().LayersCollide(a->gameObject().layer(), b->gameObject().layer());
}

void PhysicsCallbacks::SayGoodbye(b2Joint* joint) { PhysicsWorldAccess::OnJointDestroyed(_world, joint); }

void PhysicsCallbacks::SayGoodbye(b2Fixture* fixture) { PhysicsWorldAccess::OnFixtureDestroyed(_world, fixture); }
