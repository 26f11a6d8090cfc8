#include "ui/TransformPainter.h"

#include <algorithm>
#include <cmath>

namespace {
// True when the map turns the axes (a rotation other than none, a half turn included) rather
// than only scaling, mirroring and moving them.
bool Turns(const Affine2& m) { return std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || (m.a < 0.0f && m.d < 0.0f); }
}  // namespace

TransformPainter::TransformPainter(Painter& inner, const Affine2& map, Color tint)
    : _inner(inner), _map(map), _tint(tint) {}

std::span<const Vector2> TransformPainter::Map(std::span<const Vector2> points) {
  _scratch.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) _scratch[i] = _map.Apply(points[i]);
  return _scratch;
}

void TransformPainter::FillPolygon(std::span<const Vector2> points, Color color) {
  _inner.FillPolygon(Map(points), Tint(color));
}

void TransformPainter::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
  _inner.StrokePolyline(Map(points), width * _map.ScaleFactor(), Tint(color), closed);
}

void TransformPainter::StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                                            const StrokeStyle& style) {
  _inner.StrokePolylineStyled(Map(points), width * _map.ScaleFactor(), Tint(color), closed, style);
}

void TransformPainter::FillCircle(Vector2 center, float radius, Color color) {
  // A non-uniform or skewing map would make an ellipse; UI maps are close to uniform, and a
  // circle of the mean radius is the readable choice.
  _inner.FillCircle(_map.Apply(center), radius * _map.ScaleFactor(), Tint(color));
}

void TransformPainter::FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) {
  _colors.assign(colors.begin(), colors.end());
  for (Color& c : _colors) c = Tint(c);
  _inner.FillTriangles(Map(points), _colors);
}

void TransformPainter::DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align,
                                bool bold) {
  if (Turns(_map)) {
    // A turned map turns the text with it: the inner painter draws it under the whole map.
    _inner.PushTransform(_map);
    _inner.DrawText(text, position, size, Tint(color), align, bold);
    _inner.PopTransform();
    return;
  }
  _inner.DrawText(text, _map.Apply(position), size * _map.ScaleFactor(), Tint(color), align, bold);
}

bool TransformPainter::DrawPicture(const Picture& picture, Color tint) {
  _inner.PushTransform(_map);
  const bool drawn = _inner.DrawPicture(picture, Tint(tint));
  _inner.PopTransform();
  return drawn;
}

Vector2 TransformPainter::MeasureText(std::string_view text, float size, bool bold) {
  const float s = _map.ScaleFactor();
  if (s < 1e-6f) return {};
  return _inner.MeasureText(text, size * s, bold) / s;
}

void TransformPainter::PushTransform(const Affine2& localToParent) {
  _stack.push_back(_map);
  _map = _map * localToParent;
}

void TransformPainter::PopTransform() {
  if (_stack.empty()) return;
  _map = _stack.back();
  _stack.pop_back();
}

void TransformPainter::PushClipRect(const Rect& rect) {
  // The inner painter gets the bounds of the mapped rectangle.
  const Vector2 corners[4] = {rect.min(), rect.max(), {rect.x, rect.max().y}, {rect.max().x, rect.y}};
  Vector2 lo = _map.Apply(corners[0]);
  Vector2 hi = lo;
  for (Vector2 c : corners) {
    const Vector2 p = _map.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  _inner.PushClipRect(Rect::FromMinMax(lo, hi));
}

void TransformPainter::PopClipRect() { _inner.PopClipRect(); }

float TransformPainter::unitsPerPixel() const {
  const float s = _map.ScaleFactor();
  return s > 1e-6f ? _inner.unitsPerPixel() / s : _inner.unitsPerPixel();
}
