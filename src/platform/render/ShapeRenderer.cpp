/*
 * Draws one of six plain shapes through a Painter and reports the box it fills. Rectangles,
 * ellipses and polygons are first turned into points in a reused scratch vector and then share one
 * fill and stroke at the end of Draw; circles and lines go to the painter directly and return
 * early. The bounds are worked out from the fields alone, so they need no earlier Draw.
 */
#include "ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/FieldVisitor.h"
#include "render/Tessellator.h"

REGISTER_COMPONENT(ShapeRenderer);

// The names stand in the order of the enumerators, so a new kind has to be added at the same place
// in both. The argument only selects the overload.
std::span<const char* const> EnumNamesOf(ShapeRendererKind) {
  static const char* const kNames[] = {"Rectangle", "RoundedRectangle", "Circle", "Ellipse", "Polygon", "Line"};
  return kNames;
}

void ShapeRenderer::DeclareFields(FieldVisitor& v) {
  Drawable::DeclareFields(v);
  v.Field("shape", _shape);
  v.Field("size", _size);
  v.Field("radius", _radius);
  v.Field("offset", _offset);
  v.Field("points", _points);
  v.Field("closed", _closed);
  v.Field("fillColor", _fillColor);
  v.Field("outlineColor", _outlineColor);
  v.Field("outlineWidth", _outlineWidth);
  v.Field("lineWidth", _lineWidth);
  v.Field("roundJoins", _roundJoins);
}

bool ShapeRenderer::LocalBounds(Rect& out) const {
  // A centred outline sticks out by half its width on each side, so adding the full width to a
  // total size fits: size 2 with outline 0.2 spans 2.2. The point shapes below add the pad on each
  // side instead, which leaves some room to spare.
  const float pad = std::max(0.0f, _outlineWidth) + (_shape == ShapeRendererKind::Line ? _lineWidth : 0.0f);
  switch (_shape) {
    case ShapeRendererKind::Rectangle:
    case ShapeRendererKind::RoundedRectangle:
    case ShapeRendererKind::Ellipse:
      out = Rect::FromCenter(_offset, {std::fabs(_size.x) + pad, std::fabs(_size.y) + pad});
      return true;
    case ShapeRendererKind::Circle:
      out = Rect::FromCenter(_offset, {2.0f * std::fabs(_radius) + pad, 2.0f * std::fabs(_radius) + pad});
      return true;
    case ShapeRendererKind::Polygon:
    case ShapeRendererKind::Line: {
      // Without points the result is a default rectangle and still true; the return also guards
      // the read of the first point.
      if (_points.empty()) {
        out = {};
        return true;
      }
      Vector2 mn = _points[0];
      Vector2 mx = _points[0];
      for (const Vector2& p : _points) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
      }
      out = Rect::FromMinMax(mn - Vector2{pad, pad}, mx + Vector2{pad, pad});
      return true;
    }
  }
  // Reached only with a value outside the enumeration.
  return false;
}

void ShapeRenderer::Draw(Painter& painter) {
  const Color tint = color();
  const Color fill = _fillColor * tint;
  const Color line = _outlineColor * tint;
  const bool outlined = _outlineWidth > 0.0f && line.a > 0.0f;
  StrokeStyle style;
  style.join = _roundJoins ? LineJoin::Round : LineJoin::Mitre;
  const float upp = painter.unitsPerPixel();
  // Clearing keeps the vector's capacity, so repeated draws can reuse its memory.
  _outline.clear();
  switch (_shape) {
    case ShapeRendererKind::Rectangle:
      Tessellator::RoundedRectPoints(Rect::FromCenter(_offset, _size), 0.0f, upp, _outline);
      break;
    case ShapeRendererKind::RoundedRectangle:
      Tessellator::RoundedRectPoints(Rect::FromCenter(_offset, _size), _radius, upp, _outline);
      break;
    case ShapeRendererKind::Circle:
      painter.FillCircle(_offset, _radius, fill);
      if (outlined) {
        Tessellator::EllipsePoints(_offset, {_radius, _radius}, upp, _outline);
        painter.StrokePolylineStyled(_outline, _outlineWidth, line, true, style);
      }
      return;
    case ShapeRendererKind::Ellipse: Tessellator::EllipsePoints(_offset, _size * 0.5f, upp, _outline); break;
    // Copied because the shared fill and stroke below read _outline.
    case ShapeRendererKind::Polygon: _outline = _points; break;
    case ShapeRendererKind::Line:
      // The border is a wider stroke laid underneath: a 0.1 line with a 0.02 border is stroked
      // 0.14 wide first, and the line on top leaves 0.02 showing on each side.
      if (outlined) painter.StrokePolylineStyled(_points, _lineWidth + 2.0f * _outlineWidth, line, _closed, style);
      painter.StrokePolylineStyled(_points, _lineWidth, fill, _closed, style);
      return;
  }
  painter.FillPolygon(_outline, fill);
  if (outlined) painter.StrokePolylineStyled(_outline, _outlineWidth, line, true, style);
}
