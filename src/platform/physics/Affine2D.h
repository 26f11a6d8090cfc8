#pragma once
#include <cmath>

#include "core/Quaternion.h"
#include "core/Vector2.h"

class Transform;

// A rigid placement in the plane: a position and an angle in radians, counter-clockwise.
struct Pose2D {
  Vector2 position;
  float angle = 0.0f;

  bool operator==(const Pose2D&) const = default;
  Vector2 Apply(Vector2 local) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {position.x + c * local.x - s * local.y, position.y + s * local.x + c * local.y};
  }
};

// A general map of the plane: p' = origin + ex * p.x + ey * p.y. It carries what a Box2D body
// cannot: scale and mirroring (a half turn about y, or a negative scale, flips ex).
class Affine2D {
 public:
  Vector2 origin;
  Vector2 ex{1.0f, 0.0f};
  Vector2 ey{0.0f, 1.0f};

  Vector2 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
  Vector2 ApplyVector(Vector2 v) const { return ex * v.x + ey * v.y; }
  float Determinant() const { return ex.x * ey.y - ex.y * ey.x; }
  // The map from world space into this one; false (and identity) when it is degenerate.
  bool Inverse(Affine2D& out) const;
  // Whether every coefficient matches `o` within `tolerance` (relative above 1).
  bool Near(const Affine2D& o, float tolerance) const;
  // Expressed in the frame of a body at `pose`: R(-angle) * (this - position).
  Affine2D RelativeTo(const Pose2D& pose) const;

  // The world placement of a transform in the plane, from its world rotation and lossy scale.
  static Affine2D FromTransform(const Transform& t);
};

// The angle in radians that a body takes from a world rotation: the direction of the rotated y
// axis, so a half turn about y (facing left) leaves the angle unchanged and mirrors instead.
float PlanarAngle(const Quaternion& q);
// The world pose a body takes from a transform.
Pose2D PoseOf(const Transform& t);
