/*
 * Moves the object along the line to its target by a signed sine factor, where a negative one
 * brings it closer. Once the factor reaches the end value it is no longer recomputed, so the
 * approach keeps its direction and speed.
 */
#include "world/camera/MoveTween.h"

#include <cmath>

#include "core/FieldVisitor.h"
#include "core/Time.h"
#include "core/Transform.h"

REGISTER_COMPONENT(MoveTween);

void MoveTween::DeclareFields(FieldVisitor& v) {
  v.Field("Target", Target);
  v.Field("Speed", Speed);
  v.Field("MoveSpeed", MoveSpeed);
}

void MoveTween::Update() {
  if (!_hasMotion) {
    sin = static_cast<float>(std::sin(Time::timeAsDouble() * Speed));
    if (sin <= kEndFactor) {
      _hasMotion = true;
      MoveSpeed = kHomingSpeed;
    }
  }
  const Transform* goal = Target.get();
  if (!goal) return;
  Vector3 away = transform().position() - goal->position();
  const float len = away.magnitude();
  // At zero distance there is no direction, and the division below would fail.
  if (len <= 0.0f) return;
  away = away * (1.0f / len);
  // The unit vector is taken in the object's own axes, as a translation relative to itself.
  const Vector3 step = away * (sin * MoveSpeed * Time::deltaTime());
  transform().SetLocalPosition(transform().localPosition() + transform().localRotation() * step);
}
