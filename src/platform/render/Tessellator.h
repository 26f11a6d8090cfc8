#pragma once
#include <span>
#include <vector>

#include "core/Vector2.h"
#include "render/Painter.h"
#include "core/Rect.h"

// Turns shapes into triangles (consecutive triples of points appended to `out`). Pure
// geometry: no colours, no output. `unitsPerPixel` (the size of one output pixel in the
// shape's units) sets how finely curves are cut and the thinnest line drawn.
class Tessellator {
 public:
  // Segments for a full circle whose radius is `radiusPixels` on screen: the chord error
  // stays under a quarter of a pixel, between 8 and 256 segments.
  static int CircleSegments(float radiusPixels);

  // A simple polygon (either winding, no self-intersection). Convex ones are fanned; others
  // are cut by ear clipping. Returns false for a polygon it could not cut cleanly
  // (self-intersecting), whose remaining part is fanned.
  static bool FillPolygon(std::span<const Vector2> polygon, std::vector<Vector2>& out);
  static void FillCircle(Vector2 center, float radius, float unitsPerPixel, std::vector<Vector2>& out);
  static void FillEllipse(Vector2 center, Vector2 radii, float unitsPerPixel, std::vector<Vector2>& out);
  // A polyline of `width`, centred on the points. Widths under one pixel draw one pixel wide.
  static void Stroke(std::span<const Vector2> points, float width, bool closed, const StrokeStyle& style,
                     float unitsPerPixel, std::vector<Vector2>& out);

  // Outline points (counter-clockwise) of shapes, appended to `out`.
  static void EllipsePoints(Vector2 center, Vector2 radii, float unitsPerPixel, std::vector<Vector2>& out);
  static void RoundedRectPoints(const Rect& r, float radius, float unitsPerPixel, std::vector<Vector2>& out);
  // An arc from `fromDegrees` to `toDegrees` (counter-clockwise when to > from), end points included.
  static void ArcPoints(Vector2 center, float radius, float fromDegrees, float toDegrees, float unitsPerPixel,
                        std::vector<Vector2>& out);

  // Twice the signed area: positive for counter-clockwise (y up).
  static float SignedArea2(std::span<const Vector2> polygon);
  static bool IsConvex(std::span<const Vector2> polygon);
};
