/*
 * Keeps a list of points and hands it to the painter as a single stroke, with joins and caps
 * chosen from two flags. The same points give the bounds.
 */
#include "LineRenderer.h"

#include <algorithm>

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPosition(size_t index, Vector2 p) {
  if (index < _positions.size()) _positions[index] = p;
}

void LineRenderer::DeclareFields(FieldVisitor& v) {
  Drawable::DeclareFields(v);
  v.Field("positions", _positions);
  v.Field("width", _width);
  v.Field("loop", _loop);
  v.Field("useWorldSpace", _useWorldSpace);
  v.Field("roundJoins", _roundJoins);
  v.Field("roundCaps", _roundCaps);
}

// Without points the result is an empty rectangle, still reported as valid.
bool LineRenderer::LocalBounds(Rect& out) const {
  if (_positions.empty()) {
    out = {};
    return true;
  }
  Vector2 mn = _positions[0];
  Vector2 mx = _positions[0];
  for (const Vector2& p : _positions) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // A straight stroke reaches half its width from the points, so a full width on each side leaves
  // some margin.
  const Vector2 pad{_width, _width};
  out = Rect::FromMinMax(mn - pad, mx + pad);
  return true;
}

void LineRenderer::Draw(Painter& painter) {
  if (_positions.size() < 2) return;
  StrokeStyle style;
  style.join = _roundJoins ? LineJoin::Round : LineJoin::Mitre;
  style.cap = _roundCaps ? LineCap::Round : LineCap::Butt;
  painter.StrokePolylineStyled(_positions, _width, color(), _loop, style);
}
