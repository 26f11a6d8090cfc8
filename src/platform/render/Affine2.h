#pragma once
#include <cmath>

#include "core/Vector2.h"

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Used for object transforms and
// for views (world or canvas units to output pixels).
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
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
    return Translation(t) * Rotation(degrees) * Scale(s);
  }

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (this * o) applies o first.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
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
  // The mean length scale (square root of the area scale): units → pixels for quality choices.
  float ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }
  constexpr bool operator==(const Affine2&) const = default;
};
