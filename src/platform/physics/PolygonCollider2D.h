#pragma once
#include "core/ComponentRegistry.h"
#include <vector>

#include "physics/Collider2D.h"

// A simple polygon (any winding, concave allowed) given by `points` in local units, moved by
// `offset`. Concave outlines are split into convex pieces; a self-crossing one is partly dropped.
class PolygonCollider2D final : public Collider2D {
  COMPONENT(PolygonCollider2D)

 public:
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mutable bool _warned = false;  // about points without area, once
};
