#pragma once
#include <vector>

#include "render/Painter.h"
#include "ui/UIAffine.h"

// A painter that maps every point through an affine map before handing it to another painter.
// Widths and radii grow by the map's uniform scale. The inner painter must outlive this one.
class TransformPainter final : public Painter {
 public:
  TransformPainter(Painter& inner, const UIAffine& map) : _inner(inner), _map(map) {}

  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;

  const UIAffine& map() const { return _map; }
  Painter& inner() const { return _inner; }

 private:
  std::span<const Vector2> Map(std::span<const Vector2> points);

  Painter& _inner;
  UIAffine _map;
  std::vector<Vector2> _scratch;
};
