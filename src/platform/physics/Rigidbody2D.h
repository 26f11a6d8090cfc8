#pragma once
#include "core/ComponentRegistry.h"
#include <cstdint>
#include <span>

#include "core/Component.h"
#include "core/Vector2.h"
#include "physics/Pose2D.h"

class b2Body;
class Collider2D;
class PhysicsWorld;

// Dynamic: moved by gravity, forces and contacts. Kinematic: moved only by its velocity (zero
// unless set), ignores gravity and forces, pushes dynamic bodies. Static: never moves by itself.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
std::span<const char* const> EnumNamesOf(RigidbodyType2D);

// Force: acts during the next physics step only (velocity change = force x step / mass).
// Impulse: changes the velocity at once (velocity change = impulse / mass).
enum class ForceMode2D { Force, Impulse };
std::span<const char* const> EnumNamesOf(ForceMode2D);

// Continuous also sweeps against other dynamic bodies (a "bullet"); moving bodies always sweep
// against static ones.
enum class CollisionDetectionMode2D { Discrete, Continuous };
std::span<const char* const> EnumNamesOf(CollisionDetectionMode2D);

// A 2D rigid body over Box2D. The body exists while the component is enabled on a live, active
// object and a PhysicsWorld is current; otherwise the setters keep the values for later.
// Colliders on this object and its children (down to the next Rigidbody2D) move with it.
// Transforms and body stay in sync: moving the transform (or a parent) from code teleports the
// body at the next step; after each step a moving body writes its pose back to the transform.
// Units: world units, seconds, kilograms; angles in degrees, counter-clockwise.
class Rigidbody2D final : public Component {
  COMPONENT(Rigidbody2D)

 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return _bodyType; }
  // Keeps the position. Becoming kinematic clears the velocity; becoming static too.
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void SetIsKinematic(bool kinematic);
  // A body that is not simulated takes no part in contacts, queries or steps.
  bool simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  // Linear damping: each step velocity *= 1 / (1 + step * drag).
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  // Kilograms (at least 0.0001), spread over the solid colliders by area.
  float mass() const { return _mass; }
  void SetMass(float mass);
  // Rotational inertia about the centre of mass; 0 in the data means "from the colliders".
  float inertia() const;
  void SetInertia(float inertia);
  bool freezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D collisionDetectionMode() const { return _collisionDetection; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  // World position of the body's object and its angle in degrees, 0 to under 360.
  Vector2 position() const;
  float rotation() const;
  // Teleport the body and its transform at once.
  void SetPosition(Vector2 p);
  void SetRotation(float degrees);
  // Moves the body to `p` (or angle) during the next step, pushing what is in the way; the
  // velocity is the same afterwards.
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  // Centre of mass in the body's local space, and in the world.
  Vector2 centerOfMass() const;
  Vector2 worldCenterOfMass() const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Along the body's local axes (its rotation).
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Newton-metres (counter-clockwise); Force acts for one step: change of angular velocity =
  // torque x step / inertia (radians per second).
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  // Whether any collider of this body touches `other` (after the last step).
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = ~0) const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Scene fields.
  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _mass = 1.0f;
  float _inertia = 0.0f;
  float _gravityScale = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _freezeRotation = false;
  CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;

  // Kept while there is no body.
  Vector2 _velocity;
  float _angularVelocity = 0.0f;  // degrees per second

  // World bookkeeping (PhysicsWorld owns the b2Body).
  PhysicsWorld* _world = nullptr;
  size_t _worldIndex = static_cast<size_t>(-1);
  b2Body* _body = nullptr;
  uint64_t _chainSig = 0;  // parent chain and transform versions at the last sync
  Pose2D _synced;          // the transform's world pose at the last sync or write-back
  Pose2D _bodyPose;        // the body's pose then
  bool _hasMove = false;
  bool _hasMoveRotation = false;
  Vector2 _moveTarget;
  float _moveAngle = 0.0f;  // radians
};
