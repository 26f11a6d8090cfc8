/*
 * Turns a list of points into separate line segments for the physics world, rebuilding through
 * ShapeChanged when the points or radius are set.
 */
#include "physics/EdgeCollider2D.h"

#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "physics/ShapeBuilder.h"

REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::DeclareFields(FieldVisitor& v) {
  Collider2D::DeclareFields(v);
  v.Field("points", _points);
  v.Field("edgeRadius", _edgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  // Points are not compared with the old ones, so each call asks for a rebuild.
  _points = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float r) {
  if (!std::isfinite(r) || r == _edgeRadius) return;
  _edgeRadius = r < 0.0f ? 0.0f : r;
  ShapeChanged();
}

// Three points give two edges; fewer than two give none, and i + 1 avoids unsigned wraparound on
// an empty list.
void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
  // Each segment is its own two-sided edge (Box2D chains collide from one side only).
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    builder.AddEdge(_points[i] + offset(), _points[i + 1] + offset(), _edgeRadius);
  }
}
