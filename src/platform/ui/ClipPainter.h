#pragma once
#include <vector>

#include "core/Affine2.h"
#include "render/Painter.h"

// A painter that keeps only what lies inside a convex clip polygon (counter-clockwise or
// clockwise), handing the clipped shapes to another painter. Circles are clipped as polygons;
// text is passed on unclipped. Transforms pushed on it are applied here (the clip polygon
// stays in the coordinates it was given in). Used for the fill of images. The inner painter
// must outlive this one.
class ClipPainter final : public Painter {
 public:
  ClipPainter(Painter& inner, std::span<const Vector2> convexClip);

  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;
  void DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align = TextAlign::Left,
                bool bold = false) override;
  Vector2 MeasureText(std::string_view text, float size, bool bold = false) override;
  void PushTransform(const Affine2& localToParent) override;
  void PopTransform() override;
  float unitsPerPixel() const override;

  // Sutherland–Hodgman: `subject` (convex or simple) clipped by the convex `clip`.
  static std::vector<Vector2> ClipPolygon(std::span<const Vector2> subject, std::span<const Vector2> clip);
  // The part of segment a→b inside the convex `clip`; false when none is.
  static bool ClipSegment(Vector2& a, Vector2& b, std::span<const Vector2> clip);

 private:
  std::span<const Vector2> Map(std::span<const Vector2> points);

  Painter& _inner;
  std::vector<Vector2> _clip;  // counter-clockwise
  Affine2 _map;                // pushed transforms, into the clip's coordinates
  std::vector<Affine2> _stack;
  std::vector<Vector2> _mapped;
};
