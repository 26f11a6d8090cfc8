/*
 * Inverts, compares and re-bases 2D affine maps, and flattens 3D transforms into them by dropping
 * z.
 */
#include "physics/Affine2D.h"

#include <algorithm>

#include "core/Transform.h"

// The origin is chosen so that this map's origin goes back to zero: scale 2 with origin (3, 0)
// inverts to scale 0.5 with origin (-1.5, 0). A nearly flat map returns false and a default out.
// out must not be this object, as its axes are written while ours are still read.
bool Affine2D::Inverse(Affine2D& out) const {
  const float det = Determinant();
  if (std::fabs(det) < 1e-12f) {
    out = Affine2D{};
    return false;
  }
  const float inv = 1.0f / det;
  out.ex = {ey.y * inv, -ex.y * inv};
  out.ey = {-ey.x * inv, ex.x * inv};
  out.origin = -(out.ex * origin.x + out.ey * origin.y);
  return true;
}

// Absolute up to 1, relative beyond: at tolerance 0.01, 100 and 101 are near.
static bool NearValue(float a, float b, float tolerance) {
  return std::fabs(a - b) <= tolerance * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

bool Affine2D::Near(const Affine2D& o, float tolerance) const {
  return NearValue(origin.x, o.origin.x, tolerance) && NearValue(origin.y, o.origin.y, tolerance) &&
         NearValue(ex.x, o.ex.x, tolerance) && NearValue(ex.y, o.ex.y, tolerance) &&
         NearValue(ey.x, o.ey.x, tolerance) && NearValue(ey.y, o.ey.y, tolerance);
}

// Turns by minus the pose's angle; only the origin is also shifted.
Affine2D Affine2D::RelativeTo(const Pose2D& pose) const {
  const float c = std::cos(pose.angle);
  const float s = std::sin(pose.angle);
  auto unrotate = [c, s](Vector2 v) { return Vector2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
  Affine2D r;
  r.origin = unrotate(origin - pose.position);
  r.ex = unrotate(ex);
  r.ey = unrotate(ey);
  return r;
}

Affine2D Affine2D::FromTransform(const Transform& t) {
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const Vector3 s = t.lossyScale();
  const Vector3 x = q * Vector3{s.x, 0.0f, 0.0f};
  const Vector3 y = q * Vector3{0.0f, s.y, 0.0f};
  Affine2D a;
  a.origin = {p.x, p.y};
  a.ex = {x.x, x.y};
  a.ey = {y.x, y.y};
  return a;
}

float PlanarAngle(const Quaternion& q) {
  // A turn by t about z takes up to (-sin t, cos t), hence the negated x.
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
