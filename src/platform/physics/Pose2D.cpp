/*
 * Reduces a 3D transform to a plane position and angle, and expresses world maps in the frame of
 * such a pose.
 */
#include "physics/Pose2D.h"

#include "core/Transform.h"

Affine2 Pose2D::Local(const Affine2& world) const {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  auto unrotate = [c, s](Vector2 v) { return Vector2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
  // The position is subtracted from the origin alone, as the axes are directions and only turn.
  return Affine2::FromAxes(unrotate(world.Origin() - position), unrotate(world.XAxis()), unrotate(world.YAxis()));
}

float PlanarAngle(const Quaternion& q) {
  const Vector3 up = q * Vector3{0.0f, 1.0f, 0.0f};
  if (up.x * up.x + up.y * up.y > 1e-8f) return std::atan2(-up.x, up.y);
  // Tipped over about x or y: fall back on the x axis.
  const Vector3 right = q * Vector3{1.0f, 0.0f, 0.0f};
  return std::atan2(right.y, right.x);
}

Pose2D PoseOf(const Transform& t) {
  const Vector3 p = t.position();
  return {{p.x, p.y}, PlanarAngle(t.rotation())};
}
