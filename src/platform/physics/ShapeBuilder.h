#pragma once
#include <span>
#include <vector>

#include "core/Vector2.h"
#include "physics/Pose2D.h"

// Collects a collider's shapes in its body's space. A collider gives its outline in its own
// local units (offset included); the builder maps it through the collider's placement relative to
// the body (position, rotation, lossy scale, mirroring) and checks it, so that only shapes Box2D
// accepts come out: convex polygons of 3 to 8 vertices, circles and edges of positive size.
class ShapeBuilder {
 public:
  enum class Kind { Polygon, Circle, Edge };
  struct Shape {
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // body space: polygon vertices (CCW), circle centre, edge ends
    float radius = 0.0f;          // circle radius, or the rounding of a polygon or edge
  };

  explicit ShapeBuilder(const Affine2& toBody) : _toBody(toBody) {}

  Vector2 ToBody(Vector2 local) const { return _toBody.Apply(local); }
  // How much a radius grows: the larger of the two axis scales.
  float RadiusScale() const;

  // A simple polygon of any winding, convex or not; split into convex pieces as needed.
  void AddPolygon(std::span<const Vector2> localPoints, float localRadius = 0.0f);
  void AddCircle(Vector2 localCenter, float localRadius);
  // A two-sided segment.
  void AddEdge(Vector2 localA, Vector2 localB, float localRadius = 0.0f);

  const std::vector<Shape>& shapes() const { return _shapes; }

 private:
  Affine2 _toBody;
  std::vector<Shape> _shapes;
};
