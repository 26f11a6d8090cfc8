/*
 * Moves a platform between two points, or turns a pivot with a level cabin, one frame at a time.
 * Start picks the first target and the arrival distance; Update calls Travel unless frozen, and
 * Travel either moves towards the target or counts the wait and swaps targets. OnEditLayout stands
 * apart from this and arranges the children and the drawn path.
 */
#include "world/platforms/ElevatorCtrl.h"

#include <cmath>
#include <string>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/LineRenderer.h"

REGISTER_COMPONENT(ElevatorCtrl);

namespace {
// Depth is left out, so an end point at another z can still be reached.
float PlaneDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Towards `target` by at most `maxStep`, stopping on it.
Vector3 MoveTowards(Vector3 from, Vector3 target, float maxStep) {
  const Vector3 d = target - from;
  const float dist = d.magnitude();
  // The zero test keeps the division below valid even when `maxStep` is negative.
  if (dist <= maxStep || dist == 0.0f) return target;
  return from + d * (maxStep / dist);
}
}  // namespace

void ElevatorCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_direct", _direct);
  v.Field("_speed", _speed);
  v.Field("_timeDelay", _timeDelay);
  v.Field("_radius", _radius);
  v.Field("_nearElevator", _nearElevator);
  v.Field("_lineCircle", _lineCircle);
  // Arguments arrive as text: "true" and "1" freeze, and other text releases.
  v.MethodArg("OnSetDelay", [this](const std::string& arg) { OnSetDelay(arg == "true" || arg == "1"); });
  v.MethodArg("OnDelayToo", [this](const std::string& arg) { OnDelayToo(arg == "true" || arg == "1"); });
}

void ElevatorCtrl::FindParts() {
  Transform& t = transform();
  _elevator.Reset(t.GetChild(0));
  _pointA.Reset(t.GetChild(1));
  _pointB.Reset(t.GetChild(2));
}

void ElevatorCtrl::Start() {
  FindParts();
  _isTargetA = true;
  _currentTarget = _pointA;
  // A Vertical platform heading up to y = 10 counts as arrived from y = 9, the others from 0.05
  // away.
  _abs = _direct == Direction::Vertical ? kVerticalArrival : kArrival;
}

void ElevatorCtrl::OnSetDelay(bool delay) {
  _hasDelay = delay;
  for (const Handle<ElevatorCtrl>& near : _nearElevator) {
    // The neighbour's flag is written directly instead of calling its OnSetDelay, so two elevators
    // that list each other don't call back and forth without end.
    if (ElevatorCtrl* other = near.get()) other->_hasDelay = delay;
  }
}

void ElevatorCtrl::OnDelayToo(bool delay) { _hasDelay = delay; }

void ElevatorCtrl::Update() {
  if (_hasDelay) return;
  Travel(Time::deltaTime());
}

void ElevatorCtrl::Travel(float deltaTime) {
  Transform* moving = _elevator.get();
  Transform* target = _currentTarget.get();
  // A set-up without its children has nothing to move.
  if (!moving || !target) return;

  // Turning doesn't move the pivot itself, so a circle keeps turning as long as the current end
  // point lies more than `_abs` from the pivot.
  if (PlaneDistance(moving->position(), target->position()) > _abs) {
    if (_direct == Direction::Circle) {
      // Kept within [0, 360) so a long ride keeps its precision.
      const Vector3 angles = moving->localEulerAngles();
      // At 90 degrees per second, a 0.1 s frame takes 355 to 364, which is stored as 4.
      moving->SetLocalEulerAngles({angles.x, angles.y, Mathf::Repeat360(angles.z + _speed * deltaTime)});
      // The cabin turns back by the pivot's angle, so it stays level.
      if (Transform* cabin = moving->GetChild(0)) {
        // A pivot at 90 gives the cabin 270, and together they make a full turn.
        cabin->SetLocalEulerAngles({0.0f, 0.0f, 360.0f - moving->localEulerAngles().z});
      }
    } else {
      Vector3 next = MoveTowards(moving->position(), target->position(), _speed * deltaTime);
      // The moving part is held at z = 0 whatever the depth of the end points.
      next.z = 0.0f;
      moving->SetPosition(next);
    }
    return;
  }

  _countDelay += deltaTime;
  // With `_timeDelay` 0 the target swaps in the same frame that finds the platform arrived;
  // movement resumes on the next Travel.
  if (_countDelay >= _timeDelay) {
    _isTargetA = !_isTargetA;
    _currentTarget = _isTargetA ? _pointA : _pointB;
    _countDelay = 0.0f;
  }
}

void ElevatorCtrl::OnEditLayout() {
  // Level tools may call this before Start, so the children are looked up here too.
  FindParts();
  Transform* moving = _elevator.get();
  Transform* cabin = moving ? moving->GetChild(0) : nullptr;
  Transform* fourth = transform().GetChild(3);
  LineRenderer* line = _lineCircle.get();

  if (_direct == Direction::Circle) {
    if (line) {
      std::vector<Vector2> points;
      points.reserve(kCirclePoints);
      for (int i = 0; i < kCirclePoints; ++i) {
        // Point 25 of 100 lies at 90 degrees, so at (0, `_radius`). The last, point 99, lies at
        // 356.4 and doesn't repeat the first.
        const float angle = static_cast<float>(i) / kCirclePoints * 360.0f * Mathf::Deg2Rad;
        points.push_back({std::cos(angle) * _radius, std::sin(angle) * _radius});
      }
      line->SetPositions(std::move(points));
    }
    if (cabin) cabin->SetLocalPosition({_radius, 0.0f, 0.0f});
    if (fourth) fourth->gameObject().SetActive(false);
  } else {
    if (line) line->SetPositionCount(0);
    if (cabin) {
      cabin->SetLocalPosition(Vector3::zero());
      cabin->SetLocalEulerAngles(Vector3::zero());
    }
    if (fourth) fourth->gameObject().SetActive(true);
  }
}
