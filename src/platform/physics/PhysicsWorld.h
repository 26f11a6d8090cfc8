#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Vector2.h"
#include "physics/Pose2D.h"
#include "physics/ContactTracker.h"
#include "physics/PhysicsSettings.h"

class AreaEffector2D;
class b2Body;
class b2Fixture;
class b2Joint;
class b2World;
class Collider2D;
class GameObject;
class Joint2D;
class PhysicsCallbacks;
class Rigidbody2D;

// One Box2D world and everything in it. The world owns the Box2D bodies, fixtures and joints;
// the components (Rigidbody2D, colliders, joints, area effectors) register themselves while they
// are enabled on live, active objects, and hold plain pointers into it that the world clears.
// One world is current at a time (the latest created); components join the current one.
//
// A step, in order:
//   1. colliders waiting to be built (newly enabled, changed, re-attached) get their fixtures;
//   2. transforms to bodies: a body whose object's world pose changed since the last sync (set
//      from code, or its parent moved) is teleported there keeping its velocity; a static
//      collider follows its object; a collider whose placement relative to its body changed
//      (scale, a child moved or turned) is rebuilt; a layer change refilters its contacts;
//   3. joints waiting for their bodies are made; area effectors push the bodies they touch;
//   4. b2World::Step;
//   5. trigger overlaps of kinematic bodies with static and kinematic colliders are found (Box2D
//      pairs only shapes with a dynamic body; a kinematic hero's sensors must still see walls);
//   6. moved bodies write their pose to their transforms (parents before children);
//   7. contact callbacks (see ContactTracker).
class PhysicsWorld {
 public:
  explicit PhysicsWorld(PhysicsSettings settings = PhysicsSettings{});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world components join; null when none exists.
  static PhysicsWorld* Current() { return _current; }

  const PhysicsSettings& settings() const { return _settings; }
  Vector2 gravity() const { return _settings.gravity; }
  // Wakes every body.
  void SetGravity(Vector2 g);
  void SetQueriesHitTriggers(bool on) { _settings.queriesHitTriggers = on; }
  void SetQueriesStartInColliders(bool on) { _settings.queriesStartInColliders = on; }
  void SetAutoSyncTransforms(bool on) { _settings.autoSyncTransforms = on; }
  // Changes the collision matrix and refilters the colliders on those layers.
  void SetLayersCollide(int a, int b, bool collide);

  // One physics step of `dt` seconds (see above).
  void Step(float dt);
  // Steps 1 and 2 alone: bodies and colliders to their transforms now.
  void SyncTransforms();
  // Step 1 alone. Queries call this first (and SyncTransforms when autoSyncTransforms is on).
  void PrepareQuery();

  b2World& box2d() { return *_world; }
  // Colliders in the world (registration order, changed by removals); for drawing and tests.
  const std::vector<Collider2D*>& colliders() const { return _colliders; }
  const std::vector<Rigidbody2D*>& bodies() const { return _bodies; }
  const std::vector<Joint2D*>& joints() const { return _joints; }
  ContactTracker& contacts() { return _contacts; }
  // Trigger overlaps between non-dynamic bodies that Box2D does not track, found each step.
  bool SensorOverlapping(const Collider2D& a, const Collider2D& b) const;
  void ForEachSensorOverlap(const Collider2D& c, const std::function<void(Collider2D&)>& fn) const;
  // A fresh mark for de-duplicating colliders in a query.
  uint32_t NextQueryMark() { return ++_queryMark; }
  static bool IsMarked(const Collider2D& c, uint32_t mark);
  static void Mark(Collider2D& c, uint32_t mark);
  // The collider that made a fixture.
  static Collider2D* ColliderOf(const b2Fixture* fixture);

 private:
  // What the components ask of the world; they reach it through PhysicsWorldAccess.
  friend class PhysicsWorldAccess;
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  // Rebuilds the collider's shapes at the next step or query (same contacts).
  void RebuildCollider(Collider2D& c);
  void AddJoint(Joint2D& j);
  void RemoveJoint(Joint2D& j);
  void RebuildJoint(Joint2D& j);
  void AddEffector(AreaEffector2D& e);
  void RemoveEffector(AreaEffector2D& e);
  // Mass and inertia from the body's fields spread over its solid fixtures.
  void RefreshMass(Rigidbody2D& rb);
  // The body takes its transform's pose now.
  void TeleportToTransform(Rigidbody2D& rb);
  // After a body type change: contacts are found again at the next step, mass reapplied.
  void BodyTypeChanged(Rigidbody2D& rb);
  void OnJointDestroyed(b2Joint* joint);
  void OnFixtureDestroyed(b2Fixture* fixture);

  void AdoptLiveObjects();
  void Detach();
  void FlushColliders();
  void FlushJoints();
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void Build(Collider2D& c);
  void CreateFixtures(Collider2D& c, const Affine2& relative);
  void DestroyFixtures(Collider2D& c, bool refreshMass);
  void Unbuild(Collider2D& c, bool refreshMass);
  void MarkPending(Collider2D& c);
  void MarkPending(Joint2D& j);
  void CreateJoint(Joint2D& j);
  void ReleaseJoint(Joint2D& j);
  void Refilter(Collider2D& c);
  void ApplyEffectors(float dt);
  void SweepKinematicSensors();
  void EndSensorOverlaps(const Collider2D& c);
  void BeginMoves(float dt);
  void EndMoves();
  void WriteBack();
  void WriteTransform(Rigidbody2D& rb);
  void WakeAround(b2Body* body);
  void Teleport(b2Body* body, const Pose2D& pose);
  Rigidbody2D* FindAttachedBody(const GameObject& g) const;

  template <class T>
  static void Register(std::vector<T*>& list, T& item);
  template <class T>
  static void Unregister(std::vector<T*>& list, T& item);

  // A trigger overlap found by SweepKinematicSensors; `a` is on the kinematic body.
  struct SensorOverlap {
    b2Fixture* a = nullptr;
    b2Fixture* b = nullptr;
    bool seen = false;
  };
  struct SavedVelocity {
    Rigidbody2D* body = nullptr;
    Vector2 velocity;
    float angular = 0.0f;
  };

  PhysicsSettings _settings;
  std::unique_ptr<PhysicsCallbacks> _callbacks;
  std::unique_ptr<b2World> _world;
  b2Body* _ground = nullptr;  // static, at the origin: the other end of joints to the world
  ContactTracker _contacts;
  std::vector<Rigidbody2D*> _bodies;
  std::vector<Collider2D*> _colliders;
  std::vector<Joint2D*> _joints;
  std::vector<AreaEffector2D*> _effectors;
  std::vector<Collider2D*> _pendingColliders;
  std::vector<Joint2D*> _pendingJoints;
  std::unordered_map<const GameObject*, Rigidbody2D*> _bodyByObject;
  std::vector<Rigidbody2D*> _moved;
  std::vector<SavedVelocity> _moves;
  std::vector<SensorOverlap> _sensorOverlaps;
  uint32_t _nextContactId = 0;
  uint32_t _queryMark = 0;
  PhysicsWorld* _previous = nullptr;
  static inline PhysicsWorld* _current = nullptr;
};
