#pragma once
#include "core/ComponentRegistry.h"
#include "physics/Collider2D.h"

// A box of `size` (local units) centred on `offset`, optionally rounded by `edgeRadius`
// (which grows the box outwards).
class BoxCollider2D final : public Collider2D {
  COMPONENT(BoxCollider2D)

 public:
  Vector2 size() const { return _size; }
  void SetSize(Vector2 size);
  float edgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float r);

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vector2 _size{1.0f, 1.0f};
  float _edgeRadius = 0.0f;
};
