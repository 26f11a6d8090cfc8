#pragma once
#include <box2d/box2d.h>

class PhysicsWorld;

// What Box2D calls back into: contact notices (recorded, never acted on during the step), the
// layer collision matrix, and joints that die with their bodies.
class PhysicsCallbacks final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit PhysicsCallbacks(PhysicsWorld& world) : _world(world) {}

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

 private:
  PhysicsWorld& _world;
};
