#pragma once
#include "core/ComponentRegistry.h"
#include "physics/Collider2D.h"

// A circle of `radius` (local units) centred on `offset`; the radius scales with the larger of
// the object's x and y scale.
class CircleCollider2D final : public Collider2D {
  COMPONENT(CircleCollider2D)

 public:
  float radius() const { return _radius; }
  void SetRadius(float r);

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float _radius = 0.5f;
};
