#pragma once

// How a key interpolates toward the next key of its timeline.
enum class CurveType { Linear, Stepped, Bezier };

// The curve of one key: linear, stepped (hold the value until the next key), or a cubic
// bezier from (0,0) to (1,1) with control points (cx1, cy1) and (cx2, cy2), x being the
// fraction of time between the two keys and y the fraction of the value change.
struct Curve {
  CurveType type = CurveType::Linear;
  float cx1 = 0.0f;
  float cy1 = 0.0f;
  float cx2 = 1.0f;
  float cy2 = 1.0f;

  static constexpr Curve Linear() { return {}; }
  static constexpr Curve Stepped() { return {CurveType::Stepped, 0, 0, 1, 1}; }
  static constexpr Curve Bezier(float x1, float y1, float x2, float y2) { return {CurveType::Bezier, x1, y1, x2, y2}; }
  static constexpr Curve EaseIn() { return Bezier(0.42f, 0.0f, 1.0f, 1.0f); }
  static constexpr Curve EaseOut() { return Bezier(0.0f, 0.0f, 0.58f, 1.0f); }
  static constexpr Curve EaseInOut() { return Bezier(0.42f, 0.0f, 0.58f, 1.0f); }

  // Maps the time fraction t in [0, 1] to the value fraction (0 for stepped until t reaches 1).
  float Apply(float t) const;
};
