#pragma once
#include <box2d/box2d.h>

#include "core/Vector2.h"
#include "physics/Rigidbody2D.h"

// Conversions between our physics types and Box2D's, for the physics sources only.
namespace Box2DConversions {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace Box2DConversions
