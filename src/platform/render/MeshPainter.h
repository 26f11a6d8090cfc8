#pragma once
#include <vector>

#include "render/Painter.h"

// A painter that keeps what is drawn as triangles with a colour per vertex, in its own units
// (after its transform stack). Sprites are cut once through it and then drawn as meshes.
// Text is not recorded.
class MeshPainter final : public Painter {
 public:
  // `unitsPerPixel`: how fine curves are cut and the thinnest line, in the painter's units.
  explicit MeshPainter(float unitsPerPixel = 0.01f) : _baseUnitsPerPixel(unitsPerPixel) {}

  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                            const StrokeStyle& style) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillEllipse(Vector2 center, Vector2 radii, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;
  void PushTransform(const Affine2& localToParent) override;
  void PopTransform() override;
  float unitsPerPixel() const override;

  const std::vector<Vector2>& points() const { return _points; }
  const std::vector<Color>& colors() const { return _colors; }
  void Clear();

 private:
  void Add(std::span<const Vector2> localTriangles, Color color);

  float _baseUnitsPerPixel;
  std::vector<Affine2> _stack;
  std::vector<Vector2> _points;
  std::vector<Color> _colors;
  std::vector<Vector2> _scratch;
};
