#pragma once
#include <cmath>

#include "core/Affine2.h"
#include "core/Quaternion.h"
#include "core/Vector2.h"

class Transform;

// A rigid placement in the plane: a position and an angle in radians, counter-clockwise. A Box2D
// body has only this; what it cannot carry (scale, mirroring: a half turn about y or a negative
// scale flips the x axis) goes into its shapes, built from a map in the body's frame.
struct Pose2D {
  Vector2 position;
  float angle = 0.0f;

  bool operator==(const Pose2D&) const = default;
  Vector2 Apply(Vector2 local) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {position.x + c * local.x - s * local.y, position.y + s * local.x + c * local.y};
  }
  // A world map expressed in the frame of a body at this pose: R(-angle) * (world - position).
  Affine2 Local(const Affine2& world) const;
};

// The angle in radians that a body takes from a world rotation: the direction of the rotated y
// axis, so a half turn about y (facing left) leaves the angle unchanged and mirrors instead.
float PlanarAngle(const Quaternion& q);
// The world pose a body takes from a transform.
Pose2D PoseOf(const Transform& t);
