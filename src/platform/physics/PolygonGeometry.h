#pragma once
#include <span>
#include <vector>

#include "core/Vector2.h"

// Plane geometry for building Box2D shapes: Box2D takes only convex polygons of at most
// eight well-separated vertices, and aborts on anything else, so every polygon is checked here.
class PolygonGeometry {
 public:
  // Points closer than this are welded (Box2D welds below half its linear slop).
  static constexpr float kWeldDistance = 0.004f;
  // Polygons with less area than this are dropped as degenerate.
  static constexpr float kMinArea = 1e-5f;

  // Twice the signed area: positive when the points run counter-clockwise.
  static float SignedArea2(std::span<const Vector2> points);
  // The counter-clockwise convex hull without welded or collinear points; empty when the points
  // do not span an area of at least kMinArea.
  static std::vector<Vector2> ConvexHull(std::span<const Vector2> points);
  // Splits a simple polygon (either winding, convex or not) into convex counter-clockwise pieces
  // of at most `maxVertices` vertices, each valid for Box2D. Degenerate parts are dropped.
  static std::vector<std::vector<Vector2>> Decompose(std::span<const Vector2> polygon, int maxVertices);

 private:
  static std::vector<Vector2> Cleaned(std::span<const Vector2> polygon);
  static bool IsConvexCcw(const std::vector<Vector2>& ccw);
  static std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& ccw);
  static void MergeConvex(std::vector<std::vector<Vector2>>& pieces, int maxVertices);
};
