#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Transform;

// A saw that shuttles back and forth about its rest point while its picture spins clockwise.
// Every frame `_saw` turns by kSpinSpeed × frame time about the viewing axis and `_mover`
// moves by `_currentSpeed` × frame time along its own right axis (or its own up axis when
// `_isVertical`). Then, on the travel axis of the mover's local position: reaching or passing
// +`_radius` while moving out turns it back (speed -|`_speed`|), reaching or passing
// -`_radius` while moving the other way turns it out again (+|`_speed`|). So it travels
// between -`_radius` and +`_radius`, overshooting by at most one frame's travel; with
// `_radius` 0 it turns every frame and quivers in place.
//
// Units: world units and seconds. Scene fields: "_saw" (the spinning picture, may be absent),
// "_mover" (the moving part, carrying the "Trap" collider; nothing moves when absent),
// "_radius" (half the travel), "_isVertical", "_speed" (units per second; its sign picks the
// first direction).
class LoopingSaw : public Component {
  COMPONENT(LoopingSaw)

 public:
  static constexpr float kSpinSpeed = -100.0f;  // degrees per second (clockwise)

  // Signed speed along the travel axis now, units per second.
  float currentSpeed() const { return _currentSpeed; }
  float radius() const { return _radius; }
  bool isVertical() const { return _isVertical; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Spin(float deltaTime);
  void Travel(float deltaTime);

  // Scene fields.
  Handle<Transform> _saw;
  Handle<Transform> _mover;
  float _radius = 0.0f;
  bool _isVertical = false;
  float _speed = 0.0f;

  float _currentSpeed = 0.0f;
};
