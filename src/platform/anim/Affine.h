#pragma once
#include <cmath>

#include "core/Mathf.h"
#include "core/Vector2.h"

// A 2D affine transform: p' = (a*x + b*y + tx, c*x + d*y + ty).
// The columns (a, c) and (b, d) are the images of the x and y axes, so a negative
// determinant means a mirrored transform (a skeleton flipped to face left).
struct Affine {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr Affine Identity() { return {}; }
  static constexpr Affine Translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
  // Translate * Rotate(degrees, counter-clockwise) * Scale.
  static Affine FromTRS(float x, float y, float rotationDeg, float scaleX, float scaleY) {
    float r = rotationDeg * Mathf::Deg2Rad;
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
  }
  // An affine transform from the image of the origin and of the two unit axes.
  static constexpr Affine FromAxes(Vector2 origin, Vector2 xAxis, Vector2 yAxis) {
    return {xAxis.x, yAxis.x, xAxis.y, yAxis.y, origin.x, origin.y};
  }

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // Applies the linear part only (directions, offsets).
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // The mean length scale of the transform (sqrt of |det|): radii and widths scale by this.
  float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
  // World rotation of the local x axis, in degrees.
  float RotationDeg() const { return std::atan2(c, a) * Mathf::Rad2Deg; }

  // this * o: applies o first, then this.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  // The inverse; the identity for a degenerate (zero-area) transform.
  Affine Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    float na = d * inv;
    float nb = -b * inv;
    float nc = -c * inv;
    float nd = a * inv;
    return {na, nb, nc, nd, -(na * tx + nb * ty), -(nc * tx + nd * ty)};
  }
};
