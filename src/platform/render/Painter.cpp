/*
 * Default versions of the drawing calls, so that a concrete painter can supply just a few basic
 * ones. Shapes are turned into outlines, with curves cut to suit unitsPerPixel(), and passed to
 * FillPolygon or StrokePolyline.
 */
#include "Painter.h"

#include <algorithm>
#include <vector>

#include "render/Tessellator.h"

// Falls back to the plain stroke and drops the style; a painter that supports joins and caps
// overrides this.
void Painter::StrokePolylineStyled(std::span<const Vector2> points, float width, Color color, bool closed,
                                   const StrokeStyle& /*style*/) {
  StrokePolyline(points, width, color, closed);
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, Color color) {
  std::vector<Vector2> ring;
  Tessellator::EllipsePoints(center, radii, unitsPerPixel(), ring);
  FillPolygon(ring, color);
}

// Draws nothing unless a painter overrides it.
void Painter::DrawText(std::string_view, Vector2, float, Color, TextAlign, bool) {}

Vector2 Painter::MeasureText(std::string_view text, float size, bool bold) {
  // A rough guess from the glyph count: about 0.55 of the line height per glyph.
  size_t longest = 0;
  // Counts the glyphs of the current line and restarts at each '\n', so the width comes from the
  // longest line.
  size_t current = 0;
  size_t lines = 1;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // Count UTF-8 lead bytes only.
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  // For regular text "ab\ncde" at size 10, the longest line has 3 glyphs and there are 2 lines,
  // giving 16.5 by 20. Empty text is 0 wide but still one line high.
  const float perGlyph = bold ? 0.6f : 0.55f;
  return {static_cast<float>(longest) * perGlyph * size, static_cast<float>(lines) * size};
}

void Painter::FillRect(const Rect& r, Color color) {
  // The corners run around the edge in order, so the outline does not cross itself.
  const Vector2 pts[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  FillPolygon(pts, color);
}

void Painter::StrokeRect(const Rect& r, float width, Color color) {
  const Vector2 pts[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  // The closing flag joins the last corner to the first, so the first is not repeated in the list.
  StrokePolyline(pts, width, color, true);
}

void Painter::FillRoundedRect(const Rect& r, float radius, Color color) {
  std::vector<Vector2> pts;
  Tessellator::RoundedRectPoints(r, radius, unitsPerPixel(), pts);
  FillPolygon(pts, color);
}

void Painter::StrokeRoundedRect(const Rect& r, float radius, float width, Color color) {
  std::vector<Vector2> pts;
  Tessellator::RoundedRectPoints(r, radius, unitsPerPixel(), pts);
  StrokePolyline(pts, width, color, true);
}

void Painter::StrokeCircle(Vector2 center, float radius, float width, Color color) {
  std::vector<Vector2> pts;
  // A circle is cut as an ellipse with equal radii.
  Tessellator::EllipsePoints(center, {radius, radius}, unitsPerPixel(), pts);
  StrokePolyline(pts, width, color, true);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
  const Vector2 pts[2] = {from, to};
  StrokePolyline(pts, width, color, false);
}
