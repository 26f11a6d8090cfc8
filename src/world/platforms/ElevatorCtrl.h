#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "vocab/Direction.h"

class GameObject;
class LineRenderer;
class Transform;

// A platform that travels between two end points and waits `_timeDelay` seconds at each, or
// (Circle) a pivot that turns at `_speed` degrees per second with its cabin kept level.
// Children, in order: 0 the moving part (on a circle, the pivot whose first child is the
// cabin), 1 end point A, 2 end point B. It heads for A first.
//
// Arrival counts within `_abs` of the end point in the plane: 1.0 for Vertical (so it turns
// up to one unit early), 0.05 for the other kinds. While frozen (OnSetDelay / OnDelayToo)
// nothing moves and no waiting time counts; the position and the time waited are kept.
//
// Units: world units and seconds; `_speed` in units per second on a line, degrees per second
// on a circle.
// Scene fields: "_direct", "_speed", "_timeDelay", "_radius", "_nearElevator" (list of
// ElevatorCtrl, entries may be empty), "_lineCircle" (LineRenderer, may be absent).
// Scene operations: "OnSetDelay" and "OnDelayToo" (argument "true" or "false").
class ElevatorCtrl : public Component {
  COMPONENT(ElevatorCtrl)

 public:
  // Arrival distances.
  static constexpr float kVerticalArrival = 1.0f;
  static constexpr float kArrival = 0.05f;
  // Points of the circle drawn by OnEditLayout.
  static constexpr int kCirclePoints = 100;

  // Freezes (true) or releases this elevator and every listed neighbour.
  void OnSetDelay(bool delay);
  // Freezes or releases this elevator only.
  void OnDelayToo(bool delay);

  // The level-editing layout: a circle elevator draws its path of radius `_radius` with
  // `_lineCircle`, puts its cabin at (`_radius`, 0) from the pivot and hides its fourth
  // child; the other kinds clear the line, put the cabin on the pivot unturned and show the
  // fourth child. Not called while playing; level tools may call it.
  void OnEditLayout();

  Direction direct() const { return _direct; }
  bool hasDelay() const { return _hasDelay; }
  bool isTargetA() const { return _isTargetA; }
  float countDelay() const { return _countDelay; }
  float arrivalDistance() const { return _abs; }
  Transform* elevator() const { return _elevator.get(); }
  Transform* currentTarget() const { return _currentTarget.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FindParts();
  void Travel(float deltaTime);

  // Scene fields.
  Direction _direct = Direction::Vertical;
  float _speed = 0.0f;
  float _timeDelay = 0.0f;
  float _radius = 0.0f;
  std::vector<Handle<ElevatorCtrl>> _nearElevator;
  Handle<LineRenderer> _lineCircle;

  // Found on the first frame.
  Handle<Transform> _elevator;
  Handle<Transform> _pointA;
  Handle<Transform> _pointB;

  bool _isTargetA = true;
  Handle<Transform> _currentTarget;
  float _abs = kVerticalArrival;
  float _countDelay = 0.0f;
  bool _hasDelay = false;
};
