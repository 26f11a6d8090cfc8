#pragma once
#include "core/ComponentRegistry.h"
#include <cstdint>

#include "core/Component.h"
#include "core/Vector2.h"

class PhysicsWorld;

// Pushes every dynamic body that touches a collider of this object (usually a trigger: a wind
// zone) with a force applied each physics step, and optionally slows it with extra drag.
// The force points along forceAngle (degrees), measured in the object's frame unless
// useGlobalAngle is set. Only bodies on layers in colliderMask are affected.
class AreaEffector2D final : public Component {
  COMPONENT(AreaEffector2D)

 public:
  AreaEffector2D() = default;
  ~AreaEffector2D() override;

  float forceAngle() const { return _forceAngle; }
  void SetForceAngle(float degrees) { _forceAngle = degrees; }
  float forceMagnitude() const { return _forceMagnitude; }
  void SetForceMagnitude(float f) { _forceMagnitude = f; }
  bool useGlobalAngle() const { return _useGlobalAngle; }
  void SetUseGlobalAngle(bool on) { _useGlobalAngle = on; }
  // Extra linear and angular damping for bodies inside.
  float drag() const { return _drag; }
  void SetDrag(float d) { _drag = d; }
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float d) { _angularDrag = d; }
  int colliderMask() const { return _colliderMask; }
  void SetColliderMask(int mask) { _colliderMask = mask; }
  // The force in world space now.
  Vector2 WorldForce() const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float _forceAngle = 0.0f;
  float _forceMagnitude = 0.0f;
  bool _useGlobalAngle = false;
  float _drag = 0.0f;
  float _angularDrag = 0.0f;
  int _colliderMask = ~0;

  PhysicsWorld* _world = nullptr;
  size_t _worldIndex = static_cast<size_t>(-1);
};
