#include "ui/TransformPainter.h"

#include <cmath>

std::span<const Vector2> TransformPainter::Map(std::span<const Vector2> points) {
  _scratch.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) _scratch[i] = _map.Apply(points[i]);
  return _scratch;
}

void TransformPainter::FillPolygon(std::span<const Vector2> points, Color color) {
  _inner.FillPolygon(Map(points), color);
}

void TransformPainter::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
  _inner.StrokePolyline(Map(points), width * _map.UniformScale(), color, closed);
}

void TransformPainter::FillCircle(Vector2 center, float radius, Color color) {
  // A non-uniform or skewing map would turn the circle into an ellipse; UI maps are close to
  // uniform, and a circle of the mean radius is the readable choice.
  _inner.FillCircle(_map.Apply(center), radius * _map.UniformScale(), color);
}

void TransformPainter::FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) {
  _inner.FillTriangles(Map(points), colors);
}
