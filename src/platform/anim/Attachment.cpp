/*
 * Paints an attachment's vector shapes through a Painter. Draw makes two passes over the shapes,
 * outlines and then fills, and DrawOutline and DrawFill pick a helper by shape kind. An outline is
 * a larger silhouette laid under the fill, not a ring. The helpers map points with the transform
 * themselves, so the painter receives final coordinates, and they share one scratch vector that
 * each clears before use.
 */
#include "anim/Attachment.h"

#include <cmath>

#include "core/Mathf.h"
#include "render/Painter.h"

namespace {
constexpr int kArcSegments = 10;    // per half circle of a capsule end
constexpr int kCornerSegments = 5;  // per quarter circle of a rounded corner
constexpr int kEllipseSegments = 28;

bool Visible(Color c) { return c.a > 0.0f; }

// True when the transform keeps circles round (rotation, uniform scale, maybe a mirror).
bool IsConformal(const Affine2& m) {
  // The lengths are compared relative to the larger axis, and the dot product relative to its
  // square, so the test does not depend on scale. Axes of length 100 and 100.05 pass, as the
  // tolerance is 0.1.
  float lx = m.XAxis().magnitude();
  float ly = m.YAxis().magnitude();
  float dot = m.a * m.c + m.b * m.d;
  float tol = 1e-3f * std::max(lx, ly);
  return std::fabs(lx - ly) <= tol && std::fabs(dot) <= tol * std::max(lx, ly);
}

// A transform that would squash the circle gets a polygon of kEllipseSegments mapped points
// instead, since FillCircle takes a single radius.
void Circle(Painter& painter, const Affine2& m, Vector2 center, float radius, Color color, std::vector<Vector2>& pts) {
  if (radius <= 0.0f) return;
  if (IsConformal(m)) {
    painter.FillCircle(m.Apply(center), radius * m.XAxis().magnitude(), color);
    return;
  }
  pts.clear();
  for (int i = 0; i < kEllipseSegments; ++i) {
    float ang = 2.0f * Mathf::PI * static_cast<float>(i) / kEllipseSegments;
    pts.push_back(m.Apply({center.x + radius * std::cos(ang), center.y + radius * std::sin(ang)}));
  }
  painter.FillPolygon(pts, color);
}

// A stadium around the world-space segment a-b.
void Capsule(Painter& painter, Vector2 a, Vector2 b, float radius, Color color, std::vector<Vector2>& pts) {
  if (radius <= 0.0f) return;
  Vector2 dir = b - a;
  float len = dir.magnitude();
  // Coinciding ends give no direction for atan2, and the stadium is then just a disc.
  if (len < 1e-6f) {
    painter.FillCircle(a, radius, color);
    return;
  }
  float base = std::atan2(dir.y, dir.x);
  pts.clear();
  // Around b from +normal to -normal through the direction, then around a back again.
  for (int i = 0; i <= kArcSegments; ++i) {
    // For a segment pointing along +x, this arc runs from 90 to -90 degrees around b and the next
    // from -90 to -270 around a. The polygon's edges between the two arcs form the straight sides.
    float ang = base + Mathf::PI * 0.5f - Mathf::PI * static_cast<float>(i) / kArcSegments;
    pts.push_back({b.x + radius * std::cos(ang), b.y + radius * std::sin(ang)});
  }
  for (int i = 0; i <= kArcSegments; ++i) {
    float ang = base - Mathf::PI * 0.5f - Mathf::PI * static_cast<float>(i) / kArcSegments;
    pts.push_back({a.x + radius * std::cos(ang), a.y + radius * std::sin(ang)});
  }
  painter.FillPolygon(pts, color);
}

void RoundedRect(Painter& painter, const Affine2& m, Vector2 center, Vector2 size, float radius, Color color,
                 std::vector<Vector2>& pts) {
  float hw = size.x * 0.5f;
  float hh = size.y * 0.5f;
  // Also keeps the upper bound of the clamp below positive; std::clamp needs its bounds in order.
  if (hw <= 0.0f || hh <= 0.0f) return;
  // A corner cannot exceed half the shorter side: radius 5 on a 4 by 2 rectangle becomes 1.
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  pts.clear();
  // Arc centres in order of quadrant, so corner c starts its arc at c * 90 degrees and the outline
  // runs round once without crossing itself.
  const Vector2 corners[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
  for (int c = 0; c < 4; ++c) {
    // A sharp corner needs one point, not a run of identical ones.
    if (r <= 0.0f) {
      pts.push_back(m.Apply(center + corners[c]));
      continue;
    }
    for (int i = 0; i <= kCornerSegments; ++i) {
      float ang = Mathf::PI * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / kCornerSegments);
      pts.push_back(m.Apply(center + corners[c] + Vector2{r * std::cos(ang), r * std::sin(ang)}));
    }
  }
  painter.FillPolygon(pts, color);
}

// The two vectors must be different objects, because out is cleared before in is read.
void TransformPoints(const Affine2& m, const std::vector<Vector2>& in, std::vector<Vector2>& out) {
  out.clear();
  for (Vector2 p : in) out.push_back(m.Apply(p));
}

// A polyline with round joins and caps: the stroke, then a disc at every point.
void RoundLine(Painter& painter, const std::vector<Vector2>& pts, float width, Color color, bool closed) {
  if (width <= 0.0f || pts.size() < 2) return;
  painter.StrokePolyline(pts, width, color, closed);
  for (Vector2 p : pts) painter.FillCircle(p, width * 0.5f, color);
}

// Circle and Rect pass local sizes and let the helper apply m. Capsule, Polygon and Line map their
// points first, so their widths must be multiplied by the scale factor here.
void DrawOutline(Painter& painter, const Affine2& m, const Shape& s, Color color, std::vector<Vector2>& pts) {
  float w = s.outlineWidth;
  float k = m.ScaleFactor();
  switch (s.kind) {
    case ShapeKind::Circle: Circle(painter, m, s.points[0], s.radius + w, color, pts); break;
    case ShapeKind::Capsule:
      Capsule(painter, m.Apply(s.points[0]), m.Apply(s.points[1]), (s.radius + w) * k, color, pts);
      break;
    case ShapeKind::Rect:
      // The width is added on both sides: a side of 4 with outline 0.5 becomes 5. The corner
      // radius grows by the same width, so a sharp rectangle gets rounded outline corners.
      RoundedRect(painter, m, s.points[0], s.size + Vector2{2 * w, 2 * w}, s.radius + w, color, pts);
      break;
    case ShapeKind::Polygon:
      TransformPoints(m, s.points, pts);
      // The stroke is centred on the edge, so twice the width puts one width outside; the fill
      // pass covers the inner half.
      RoundLine(painter, pts, 2.0f * w * k, color, true);
      break;
    case ShapeKind::Line:
      TransformPoints(m, s.points, pts);
      RoundLine(painter, pts, (s.width + 2.0f * w) * k, color, false);
      break;
  }
}

void DrawFill(Painter& painter, const Affine2& m, const Shape& s, Color color, std::vector<Vector2>& pts) {
  float k = m.ScaleFactor();
  switch (s.kind) {
    case ShapeKind::Circle: Circle(painter, m, s.points[0], s.radius, color, pts); break;
    case ShapeKind::Capsule:
      Capsule(painter, m.Apply(s.points[0]), m.Apply(s.points[1]), s.radius * k, color, pts);
      break;
    case ShapeKind::Rect: RoundedRect(painter, m, s.points[0], s.size, s.radius, color, pts); break;
    case ShapeKind::Polygon:
      TransformPoints(m, s.points, pts);
      painter.FillPolygon(pts, color);
      break;
    case ShapeKind::Line:
      TransformPoints(m, s.points, pts);
      RoundLine(painter, pts, s.width * k, color, false);
      break;
  }
}
}  // namespace

Attachment::Attachment(std::string name, Affine2 offset, std::vector<Shape> shapes)
    : _name(std::move(name)), _offset(offset), _shapes(std::move(shapes)) {}

void Attachment::Draw(Painter& painter, const Affine2& toWorld, Color tint, std::vector<Vector2>& scratch) const {
  // Finishing this pass first keeps the outline of a later shape from cutting across the fill of
  // an earlier one.
  for (const Shape& s : _shapes) {
    if (!s.hasOutline || s.outlineWidth <= 0.0f) continue;
    Color c = s.outline * tint;
    if (Visible(c)) DrawOutline(painter, toWorld, s, c, scratch);
  }
  for (const Shape& s : _shapes) {
    if (!s.hasFill) continue;
    Color c = s.fill * tint;
    if (Visible(c)) DrawFill(painter, toWorld, s, c, scratch);
  }
}

// The offset is not applied here; whoever places the picture includes it in the transform.
void Attachment::PaintPicture(Painter& painter) const {
  std::vector<Vector2> scratch;
  Draw(painter, Affine2::Identity(), Color::white(), scratch);
}
