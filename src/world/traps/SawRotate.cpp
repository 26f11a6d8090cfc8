/*
 * Turns an object by adding speed × frame time to its local z angle, with x and y kept. At 90
 * degrees per second a 0.1 s frame takes 355 to 364, stored as 4.
 */
#include "world/traps/SawRotate.h"

#include "core/FieldVisitor.h"
#include "core/Mathf.h"
#include "core/Time.h"
#include "core/Transform.h"

REGISTER_COMPONENT(SawRotate);

void SawRotate::DeclareFields(FieldVisitor& v) {
  v.Field("_saw", _saw);
  v.Field("_speed", _speed);
}

void SawRotate::Update() {
  Transform* saw = _saw.get();
  if (!saw) return;
  const Vector3 angles = saw->localEulerAngles();
  // Kept within [0, 360) so a long run keeps its precision.
  saw->SetLocalEulerAngles({angles.x, angles.y, Mathf::Repeat360(angles.z + _speed * Time::deltaTime())});
}
