/*
 * Collects triangles instead of drawing them. Each shape is cut by the Tessellator into _scratch
 * in local units, then Add moves the points through the transform on top of the stack and appends
 * them with their colour. _points and _colors grow together, one colour per point.
 */
#include "MeshPainter.h"

#include "render/Tessellator.h"

// A scaled-up transform needs finer cutting: 0.01 under a scale of 2 gives 0.005. A scale near
// zero falls back to the base value to avoid the division.
float MeshPainter::unitsPerPixel() const {
  if (_stack.empty()) return _baseUnitsPerPixel;
  const float s = _stack.back().ScaleFactor();
  return s > 1e-9f ? _baseUnitsPerPixel / s : _baseUnitsPerPixel;
}

// Each entry already includes its parents, so points need only the top one.
void MeshPainter::PushTransform(const Affine2& m) { _stack.push_back(_stack.empty() ? m : _stack.back() * m); }

void MeshPainter::PopTransform() {
  if (!_stack.empty()) _stack.pop_back();
}

void MeshPainter::Clear() {
  _points.clear();
  _colors.clear();
}

void MeshPainter::Add(std::span<const Vector2> tris, Color color) {
  if (color.a <= 0.0f) return;
  // Leftover points that make no whole triangle are dropped: 7 become 6.
  const size_t n = tris.size() - tris.size() % 3;
  for (size_t i = 0; i < n; ++i) {
    _points.push_back(_stack.empty() ? tris[i] : _stack.back().Apply(tris[i]));
    _colors.push_back(color);
  }
}

void MeshPainter::FillPolygon(std::span<const Vector2> points, Color color) {
  _scratch.clear();
  Tessellator::FillPolygon(points, _scratch);
  Add(_scratch, color);
}

void MeshPainter::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
  StrokePolylineStyled(points, width, color, closed, StrokeStyle{});
}

void MeshPainter::StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                                       const StrokeStyle& style) {
  _scratch.clear();
  Tessellator::Stroke(points, width, closed, style, unitsPerPixel(), _scratch);
  Add(_scratch, color);
}

void MeshPainter::FillCircle(Vector2 center, float radius, Color color) {
  _scratch.clear();
  Tessellator::FillCircle(center, radius, unitsPerPixel(), _scratch);
  Add(_scratch, color);
}

void MeshPainter::FillEllipse(Vector2 center, Vector2 radii, Color color) {
  _scratch.clear();
  Tessellator::FillEllipse(center, radii, unitsPerPixel(), _scratch);
  Add(_scratch, color);
}

void MeshPainter::FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) {
  const size_t n = points.size() - points.size() % 3;
  if (n == 0 || colors.empty()) return;
  // The number of colours picks the mode. For 6 points, 6 or more colours go one per vertex, 2 to
  // 5 one per triangle, and a single one covers everything.
  const bool perVertex = colors.size() >= n;
  const bool perTriangle = !perVertex && colors.size() >= n / 3;
  for (size_t i = 0; i < n; ++i) {
    _points.push_back(_stack.empty() ? points[i] : _stack.back().Apply(points[i]));
    _colors.push_back(perVertex ? colors[i] : perTriangle ? colors[i / 3] : colors[0]);
  }
}
