#pragma once
#include <span>
#include <string_view>

#include "core/Color.h"
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "core/Rect.h"

class Picture;

// Horizontal placement of text relative to its anchor point.
enum class TextAlign { Left, Center, Right };
// How thick polylines turn corners and end.
enum class LineJoin { Mitre, Round, Bevel };
enum class LineCap { Butt, Round, Square };
struct StrokeStyle {
  LineJoin join = LineJoin::Mitre;
  LineCap cap = LineCap::Round;  // open polylines only
  float mitreLimit = 4.0f;       // a mitre longer than this × half the width turns round
};

// What a drawable draws through. Coordinates are world units (or canvas units for UI),
// y up; the painter applies the view (camera or canvas) itself. Implemented by the renderer
// backends and by test recorders.
//
// Only the first four methods must be implemented. The others have defaults built on them
// (shapes) or do nothing (text, transforms, clipping), so a recorder stays small; the real
// renderer implements them all.
class Painter {
 public:
  virtual ~Painter() = default;
  // A filled convex or simple (non-self-intersecting) polygon.
  virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
  // A polyline of the given width in world units; closed joins the last point to the first.
  virtual void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) = 0;
  virtual void FillCircle(Vector2 center, float radius, Color color) = 0;
  // Triangles given as consecutive triples of points, each with its own colour. The renderers
  // take one colour per point, one per triangle, or a single colour for all.
  virtual void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) = 0;

  // ---- optional, with defaults ----
  // StrokePolyline with a chosen join and cap. The plain call uses StrokeStyle{}.
  virtual void StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                                    const StrokeStyle& style);
  virtual void FillEllipse(Vector2 center, Vector2 radii, Color color);

  // Text in the current units: `size` is the line height; `position` is the middle of the
  // line box's height, at its left end, centre or right end by `align`. Lines split at '\n'
  // stack downwards around it. The default painter draws nothing.
  virtual void DrawText(std::string_view text, Vector2 position, float size, Color color,
                        TextAlign align = TextAlign::Left, bool bold = false);
  // Width and height of DrawText's box in the current units. The default estimates.
  virtual Vector2 MeasureText(std::string_view text, float size, bool bold = false);

  // Draws `picture` in the current units, colours multiplied by `tint`, from a cached raster.
  // False when this painter keeps no rasters (the default) or cannot use one now: the caller
  // then paints the picture's shapes itself.
  virtual bool DrawPicture(const Picture& /*picture*/, Color /*tint*/) { return false; }

  // A transform applied before the current ones (local → parent units), nested by a stack.
  virtual void PushTransform(const Affine2& /*localToParent*/) {}
  virtual void PopTransform() {}
  // Limits drawing to a rectangle in the current units (axis-aligned on screen; nested clips
  // intersect). Rotated transforms clip to the rectangle's screen bounds.
  virtual void PushClipRect(const Rect& /*rect*/) {}
  virtual void PopClipRect() {}
  // The size of one output pixel in the current units (curve quality, hairlines).
  virtual float unitsPerPixel() const { return 0.01f; }

  // ---- helpers built on the above ----
  void FillRect(const Rect& r, Color color);
  void StrokeRect(const Rect& r, float width, Color color);
  // Corners rounded with `radius` (clamped to half the shorter side).
  void FillRoundedRect(const Rect& r, float radius, Color color);
  void StrokeRoundedRect(const Rect& r, float radius, float width, Color color);
  void StrokeCircle(Vector2 center, float radius, float width, Color color);
  void DrawLine(Vector2 from, Vector2 to, float width, Color color);
};
