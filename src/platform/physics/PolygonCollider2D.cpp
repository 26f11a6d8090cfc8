/*
 * Stores a local outline and, on each build, hands it, shifted by the offset, to the builder's
 * AddPolygon.
 */
#include "physics/PolygonCollider2D.h"

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/ShapeBuilder.h"

REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::DeclareFields(FieldVisitor& v) {
  Collider2D::DeclareFields(v);
  v.Field("points", _points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  _points = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
  std::vector<Vector2> moved;
  moved.reserve(_points.size());
  for (Vector2 p : _points) moved.push_back(p + offset());
  const size_t before = builder.shapes().size();
  builder.AddPolygon(moved);
  // An unchanged shape count means the builder took nothing; a zero scale flattens any outline, so
  // it gives no warning.
  if (builder.shapes().size() == before && !_warned && transform().lossyScale().x != 0.0f &&
      transform().lossyScale().y != 0.0f) {
    _warned = true;
    Log::Warning("PolygonCollider2D on '" + gameObject().path() +
                 "': the points do not make a polygon with area; no shape");
  }
}
