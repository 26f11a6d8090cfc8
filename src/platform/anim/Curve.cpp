#include "anim/Curve.h"

#include <algorithm>

namespace {
float BezierAxis(float t, float p1, float p2) {
  // B(t) for P0 = 0, P3 = 1.
  float u = 1.0f - t;
  return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}
}  // namespace

float Curve::Apply(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (type) {
    case CurveType::Linear: return t;
    case CurveType::Stepped: return t >= 1.0f ? 1.0f : 0.0f;
    case CurveType::Bezier: {
      // The control x values are kept in [0, 1] by the loader, so x(s) is monotonic and
      // bisection finds s with x(s) = t.
      float lo = 0.0f;
      float hi = 1.0f;
      float s = t;
      for (int i = 0; i < 20; ++i) {
        float x = BezierAxis(s, cx1, cx2);
        if (x < t) {
          lo = s;
        } else {
          hi = s;
        }
        s = 0.5f * (lo + hi);
      }
      return BezierAxis(s, cy1, cy2);
    }
  }
  return t;
}
