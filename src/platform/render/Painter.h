#pragma once
#include <span>
#include <string_view>

#include "core/Color.h"
#include "core/Vector2.h"

// What a drawable draws through. Coordinates are world units (or canvas units for UI),
// y up; the painter applies the view (camera or canvas) itself. Implemented by the renderer
// backends and by test recorders.
class Painter {
 public:
  virtual ~Painter() = default;
  // A filled convex or simple (non-self-intersecting) polygon.
  virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
  // A polyline of the given width in world units; closed joins the last point to the first.
  virtual void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) = 0;
  virtual void FillCircle(Vector2 center, float radius, Color color) = 0;
  // Triangles given as consecutive triples of points, each with its own colour.
  virtual void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) = 0;
};
