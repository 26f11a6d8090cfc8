#include "world/traps/LoopingSaw.h"

#include <cmath>

#include "core/FieldVisitor.h"
#include "core/Mathf.h"
#include "core/Time.h"
#include "core/Transform.h"

REGISTER_COMPONENT(LoopingSaw);

void LoopingSaw::DeclareFields(FieldVisitor& v) {
  v.Field("_saw", _saw);
  v.Field("_mover", _mover);
  v.Field("_radius", _radius);
  v.Field("_isVertical", _isVertical);
  v.Field("_speed", _speed);
}

void LoopingSaw::Start() { _currentSpeed = _speed; }

void LoopingSaw::Update() {
  const float dt = Time::deltaTime();
  Spin(dt);
  Travel(dt);
}

void LoopingSaw::Spin(float deltaTime) {
  Transform* saw = _saw.get();
  if (!saw) return;
  const Vector3 angles = saw->localEulerAngles();
  saw->SetLocalEulerAngles({angles.x, angles.y, Mathf::Repeat360(angles.z + kSpinSpeed * deltaTime)});
}

void LoopingSaw::Travel(float deltaTime) {
  Transform* mover = _mover.get();
  if (!mover) return;
  // Along the mover's own axis, expressed in its parent's space.
  const Vector3 axis = mover->localRotation() * (_isVertical ? Vector3{0, 1, 0} : Vector3{1, 0, 0});
  const Vector3 local = mover->localPosition() + axis * (_currentSpeed * deltaTime);
  mover->SetLocalPosition(local);

  // Turning only while heading out of the range makes a zero radius turn every frame (the
  // position returns to exactly 0 on every other frame, which is on both ends at once).
  const float along = _isVertical ? local.y : local.x;
  const float speed = std::fabs(_speed);
  if (along >= _radius && _currentSpeed > 0.0f) {
    _currentSpeed = -speed;
  } else if (along <= -_radius && _currentSpeed < 0.0f) {
    _currentSpeed = speed;
  }
}
