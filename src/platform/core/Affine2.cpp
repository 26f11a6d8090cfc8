/*
 * Flattens a 3D transform into a planar map and provides the finite and tolerance checks on its
 * coefficients.
 */
#include "core/Affine2.h"

#include <algorithm>

#include "core/Transform.h"

Affine2 Affine2::FromTransform(const Transform& t) {
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const Vector3 s = t.lossyScale();
  // Rotates in 3D and then drops z, so a half turn about the y axis yields x = (-s.x, 0), a
  // mirrored map.
  const Vector3 x = q * Vector3{s.x, 0.0f, 0.0f};
  const Vector3 y = q * Vector3{0.0f, s.y, 0.0f};
  return FromAxes({p.x, p.y}, {x.x, x.y}, {y.x, y.y});
}

bool Affine2::IsFinite() const {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
         std::isfinite(ty);
}

namespace {
bool NearValue(float x, float y, float tolerance) {
  // With tolerance 0.001, values near 1000 may differ by about 1, values below 1 by 0.001.
  return std::fabs(x - y) <= tolerance * std::max(1.0f, std::max(std::fabs(x), std::fabs(y)));
}
}  // namespace

bool Affine2::Near(const Affine2& o, float tolerance) const {
  return NearValue(tx, o.tx, tolerance) && NearValue(ty, o.ty, tolerance) && NearValue(a, o.a, tolerance) &&
         NearValue(b, o.b, tolerance) && NearValue(c, o.c, tolerance) && NearValue(d, o.d, tolerance);
}
