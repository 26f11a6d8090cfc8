/*
 * Describes a circle to the physics world; a changed radius is stored first, then ShapeChanged
 * asks for a rebuild.
 */
#include "physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "physics/ShapeBuilder.h"

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::DeclareFields(FieldVisitor& v) {
  Collider2D::DeclareFields(v);
  v.Field("radius", _radius);
}

void CircleCollider2D::SetRadius(float r) {
  if (!std::isfinite(r) || r == _radius) return;
  _radius = r < 0.0f ? 0.0f : r;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
  // Clamped here too, because DeclareFields hands _radius over without passing through SetRadius.
  builder.AddCircle(offset(), std::max(0.0f, _radius));
}
