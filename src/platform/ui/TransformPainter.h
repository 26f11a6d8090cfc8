#pragma once
#include <vector>

#include "core/Affine2.h"
#include "render/Painter.h"

// A painter that maps every point through an affine map (and multiplies every colour by a
// tint) before handing it to another painter. Widths, radii and text sizes grow by the map's
// mean scale; text is placed by its anchor point, and turns with a map that turns (drawn by the
// inner painter under the map, which it must then support). Transforms pushed on it are
// applied here, so the inner painter sees plain coordinates. The inner painter must outlive
// this one.
class TransformPainter final : public Painter {
 public:
  TransformPainter(Painter& inner, const Affine2& map, Color tint = Color::white());

  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                            const StrokeStyle& style) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;
  void DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align = TextAlign::Left,
                bool bold = false) override;
  // Through the inner painter with this map pushed on it.
  bool DrawPicture(const Picture& picture, Color tint) override;
  Vector2 MeasureText(std::string_view text, float size, bool bold = false) override;
  void PushTransform(const Affine2& localToParent) override;
  void PopTransform() override;
  void PushClipRect(const Rect& rect) override;
  void PopClipRect() override;
  float unitsPerPixel() const override;

  const Affine2& map() const { return _map; }

 private:
  std::span<const Vector2> Map(std::span<const Vector2> points);
  Color Tint(Color c) const { return c * _tint; }

  Painter& _inner;
  Affine2 _map;
  Color _tint;
  std::vector<Affine2> _stack;  // maps in force before each push
  std::vector<Vector2> _scratch;
  std::vector<Color> _colors;
};
