/*
 * Tells on demand whether ground lies under the sensor, by a fresh physics query.
 */
#include "player/StandCheck.h"

#include "core/Transform.h"
#include "vocab/Layers.h"
#include "physics/Physics2D.h"

REGISTER_COMPONENT(StandCheck);

bool StandCheck::OnGround() const {
  const Vector2 at = transform().position();
  return Physics2D::OverlapCircle(at, kRadius, Layers::kGroundMask) != nullptr;
}
