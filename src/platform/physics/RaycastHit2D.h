#pragma once
#include "core/Vector2.h"

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a ray cast. It reads as false when nothing was hit (collider is then null).
// Pointers are valid until the next frame boundary; keep Handles for longer.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the hit collider's body; null when static
  Transform* transform = nullptr;    // the hit collider's object
  Vector2 point;                     // world point of the hit
  Vector2 normal;                    // surface normal at the hit (against the ray for a start inside)
  float distance = 0.0f;             // from the origin, world units
  float fraction = 0.0f;             // distance / the cast length (0 for a start inside)

  explicit operator bool() const { return collider != nullptr; }
};
