#pragma once
#include <cmath>

#include "core/Vector2.h"

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Columns (a, b) and (c, d) are the
// images of the x and y unit vectors. Used for UI element → canvas → world/screen mappings.
struct UIAffine {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr UIAffine Identity() { return {}; }
  static constexpr UIAffine Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr UIAffine Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // The map that sends the x unit vector to `xAxis`, the y unit vector to `yAxis` and 0 to `origin`.
  static constexpr UIAffine Basis(Vector2 xAxis, Vector2 yAxis, Vector2 origin) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  }

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This map applied after `o`.
  constexpr UIAffine operator*(const UIAffine& o) const {
    return {a * o.a + c * o.b,           b * o.a + d * o.b,           a * o.c + c * o.d,
            b * o.c + d * o.d,           a * o.tx + c * o.ty + tx,    b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // The factor by which lengths grow on average (square root of the area scale).
  float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
  // False (and `out` untouched) when the map collapses the plane (a zero scale).
  bool Invert(UIAffine& out) const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
};
