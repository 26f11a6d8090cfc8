/*
 * Maps collider outlines into body space and stores the ones that are finite and large enough as
 * shapes. Each Add method transforms its points first and checks afterwards, so the limits apply
 * to the scaled size.
 */
#include "physics/ShapeBuilder.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "physics/PolygonGeometry.h"

float ShapeBuilder::RadiusScale() const { return std::max(_toBody.XAxis().magnitude(), _toBody.YAxis().magnitude()); }

void ShapeBuilder::AddPolygon(std::span<const Vector2> localPoints, float localRadius) {
  std::vector<Vector2> mapped;
  mapped.reserve(localPoints.size());
  for (Vector2 p : localPoints) mapped.push_back(ToBody(p));
  // A rounding radius cannot stretch per axis, so the larger scale is used: 0.5 under scales 2 and
  // 3 becomes 1.5.
  const float radius = std::max(0.0f, localRadius) * RadiusScale();
  for (auto& piece : PolygonGeometry::Decompose(mapped, b2_maxPolygonVertices)) {
    _shapes.push_back({Kind::Polygon, std::move(piece), std::isfinite(radius) ? radius : 0.0f});
  }
}

void ShapeBuilder::AddCircle(Vector2 localCenter, float localRadius) {
  const Vector2 c = ToBody(localCenter);
  const float r = localRadius * RadiusScale();
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(r) || r < 1e-4f) return;
  _shapes.push_back({Kind::Circle, {c}, r});
}

void ShapeBuilder::AddEdge(Vector2 localA, Vector2 localB, float localRadius) {
  const Vector2 a = ToBody(localA);
  const Vector2 b = ToBody(localB);
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
  // Box2D cannot work with an edge whose ends nearly coincide; with its default slop the limit is
  // 0.01 units.
  if ((a - b).magnitude() < 2.0f * b2_linearSlop) return;
  const float radius = std::max(0.0f, localRadius) * RadiusScale();
  _shapes.push_back({Kind::Edge, {a, b}, std::isfinite(radius) ? radius : 0.0f});
}
