#pragma once
#include "core/Component.h"
#include "core/Handle.h"
#include "core/Vector2.h"

class b2Body;
class b2Joint;
class b2World;
class FieldVisitor;
class PhysicsWorld;
class Rigidbody2D;

// A joint motor: speed in degrees per second (counter-clockwise positive), torque limit in N-m.
struct JointMotor2D {
  float motorSpeed = 0.0f;
  float maxMotorTorque = 10000.0f;
  void DeclareFields(FieldVisitor& v);
};

// Angle limits in degrees, relative to the angle the joint was created at.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;
  void DeclareFields(FieldVisitor& v);
};

// A wheel suspension: a spring along `angle` (world degrees, 90 = vertical) with the given
// frequency (Hz; 0 makes it rigid) and damping ratio.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;
  float angle = 90.0f;
  void DeclareFields(FieldVisitor& v);
};

// The base of the joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or to
// a fixed world point when none is set. `anchor` is in the own object's local space;
// `connectedAnchor` is in the connected body's object space (or the world when none), and is
// computed from `anchor` when the joint is created if autoConfigureConnectedAnchor is set.
// The Box2D joint exists while the component is enabled and both bodies are in the world.
class Joint2D : public Component {
 public:
  ~Joint2D() override;

  Rigidbody2D* connectedBody() const { return _connectedBody.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return _anchor; }
  void SetAnchor(Vector2 a);
  Vector2 connectedAnchor() const { return _connectedAnchor; }
  void SetConnectedAnchor(Vector2 a);
  bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool on) { _autoConfigureConnectedAnchor = on; }
  // Whether the two bodies still collide with each other.
  bool enableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool on);
  // The own object's body; the joint needs one.
  Rigidbody2D* attachedRigidbody() const;
  bool inWorld() const { return _joint != nullptr; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  Joint2D() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Creates the Box2D joint between `own` and `other` (the connected body, or the world's ground).
  // Anchors are given in each body's local space.
  virtual b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) = 0;
  // Rebuilds the joint with the current settings (call after a change of a creation setting).
  void Rebuild();
  b2Joint* joint() const { return _joint; }

 private:
  friend class PhysicsWorld;

  Handle<Rigidbody2D> _connectedBody;
  Vector2 _anchor;
  Vector2 _connectedAnchor;
  bool _autoConfigureConnectedAnchor = true;
  bool _enableCollision = false;

  PhysicsWorld* _world = nullptr;
  size_t _worldIndex = static_cast<size_t>(-1);
  bool _pending = false;
  bool _warnedNoBody = false;
  b2Joint* _joint = nullptr;
};
