#pragma once
#include "core/ComponentRegistry.h"
#include <vector>

#include "physics/Collider2D.h"

// An open chain of two-sided segments through `points` (local units), moved by `offset`,
// optionally thickened by `edgeRadius`. Edges have no inside: point queries never hit them.
class EdgeCollider2D final : public Collider2D {
  COMPONENT(EdgeCollider2D)

 public:
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);
  float edgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float r);

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float _edgeRadius = 0.0f;
};
