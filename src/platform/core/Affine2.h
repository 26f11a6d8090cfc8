#pragma once
#include <cmath>

#include "core/Vector2.h"

class Transform;

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). The columns (a, b) and (c, d) are the
// images of the x and y axes and (tx, ty) that of the origin, so a negative determinant means a
// mirrored map (a skeleton turned to face left). Used for object and bone transforms, for views
// (world or canvas units to output pixels) and for collider shapes in body space.
struct Affine2 {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise by `degrees` (y up).
  static Affine2 Rotation(float degrees) {
    const float r = degrees * 0.017453292519943295f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation · rotation · scale, the usual order of a transform.
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) { return Translation(t) * Rotation(degrees) * Scale(s); }
  // The map taking the origin and the two unit axes to these images.
  static constexpr Affine2 FromAxes(Vector2 origin, Vector2 xAxis, Vector2 yAxis) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  }
  // The world placement of a transform in the plane, from its world position, rotation and
  // lossy scale.
  static Affine2 FromTransform(const Transform& t);

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The linear part only (directions, offsets).
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Vector2 Origin() const { return {tx, ty}; }
  constexpr Vector2 XAxis() const { return {a, b}; }
  constexpr Vector2 YAxis() const { return {c, d}; }

  // (this * o) applies o first.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // Whether the map has an inverse (it does not squash the plane to a line or a point).
  bool Invertible() const { return std::fabs(Determinant()) >= 1e-12f; }
  // The inverse map; the identity when the map is degenerate.
  Affine2 Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The mean length scale (square root of the area scale): radii and widths scale by this.
  float ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }
  // The direction of the mapped x axis, in degrees counter-clockwise.
  float RotationDeg() const { return std::atan2(b, a) * 57.29577951308232f; }
  bool IsFinite() const;
  // Whether every coefficient matches `o` within `tolerance` (relative above 1).
  bool Near(const Affine2& o, float tolerance) const;
  constexpr bool operator==(const Affine2&) const = default;
};
