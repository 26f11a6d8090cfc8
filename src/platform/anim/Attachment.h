#pragma once
#include <string>
#include <vector>

#include "core/Affine2.h"
#include "core/Color.h"
#include "core/Vector2.h"
#include "render/Picture.h"

class Painter;

enum class ShapeKind { Circle, Capsule, Polygon, Rect, Line };

// One vector shape of an attachment, in the attachment's local coordinates (world units).
//   Circle:  points[0] is the centre, `radius`.
//   Capsule: a thick segment with round ends from points[0] to points[1], `radius` half its thickness.
//   Polygon: points (at least 3, convex or simple), filled; the outline is stroked around it.
//   Rect:    points[0] is the centre, `size` width and height, `radius` the corner radius.
//   Line:    an open polyline through points (at least 2) of `width`; `fill` is its colour.
// The outline (when hasOutline) is drawn `outlineWidth` outside the shape.
struct Shape {
  ShapeKind kind = ShapeKind::Circle;
  std::vector<Vector2> points;
  float radius = 0.0f;
  Vector2 size;
  float width = 0.0f;
  bool hasFill = true;
  Color fill;
  bool hasOutline = false;
  Color outline = Color::black();
  float outlineWidth = 0.0f;
};

// A drawable made of shapes, placed on a slot's bone by its own offset transform.
// Immutable once loaded; owned by SkeletonData (skins point to it).
class Attachment final : public Picture {
 public:
  Attachment() = default;
  Attachment(std::string name, Affine2 offset, std::vector<Shape> shapes);

  const std::string& name() const { return _name; }
  const Affine2& offset() const { return _offset; }
  const std::vector<Shape>& shapes() const { return _shapes; }

  // Draws every outline first, then every fill, so the shapes of one attachment read as one
  // outlined figure. `toWorld` maps attachment-local points (the offset already applied by
  // the caller) to the painter's space; `tint` multiplies every colour. `scratch` is reused.
  void Draw(Painter& painter, const Affine2& toWorld, Color tint, std::vector<Vector2>& scratch) const;
  // Draw in its own units, untinted (a renderer keeps it rastered).
  void PaintPicture(Painter& painter) const override;

 private:
  std::string _name;
  Affine2 _offset;
  std::vector<Shape> _shapes;
};
