/*
 * Describes a box to the physics world as a four-corner polygon plus a rounding radius. The
 * setters store a changed value and then call ShapeChanged, which has the world rebuild the
 * fixtures through BuildShapes.
 */
#include "physics/BoxCollider2D.h"

#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "physics/ShapeBuilder.h"

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::DeclareFields(FieldVisitor& v) {
  Collider2D::DeclareFields(v);
  v.Field("size", _size);
  v.Field("edgeRadius", _edgeRadius);
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size == _size) return;
  _size = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  if (!std::isfinite(r) || r == _edgeRadius) return;
  _edgeRadius = r < 0.0f ? 0.0f : r;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
  // Half sizes, made positive so that a negative size still lists the corners counter-clockwise
  // from the lower left.
  const Vector2 h{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
  const Vector2 o = offset();
  const Vector2 corners[4] = {
      {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
  builder.AddPolygon(corners, _edgeRadius);
}
