/*
 * Maps incoming shapes through the pushed transforms, cuts them against a convex polygon and
 * passes what remains to the inner painter. Polygons, circles and triangles go through
 * ClipPolygon, lines through ClipSegment. Both tests treat the left side of each clip edge as
 * inside, so the stored polygon must run counter-clockwise. Transforms are kept in _map and _stack
 * and are not forwarded, so the inner painter receives points in the clip's coordinates.
 */
#include "ui/ClipPainter.h"

#include <algorithm>
#include <cmath>

#include "core/Mathf.h"

namespace {

// Positive when b lies to the left of the line o→a, negative to the right, zero on it.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vector2> p) {
  float area = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i];
    const Vector2 b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Inside (or on) the edge e0→e1 of a counter-clockwise polygon.
bool Inside(Vector2 p, Vector2 e0, Vector2 e1) { return Cross(e0, e1, p) >= -1e-6f; }

// The cross products act as signed distances. For the edge (0, 0)→(1, 0), p = (0, 2) and q = (0,
// -2) give 2 and -2, so t = 2 / 4 and the result is (0, 0). A segment nearly parallel to the edge
// returns p.
Vector2 Intersect(Vector2 p, Vector2 q, Vector2 e0, Vector2 e1) {
  const float dp = Cross(e0, e1, p);
  const float dq = Cross(e0, e1, q);
  const float den = dp - dq;
  const float t = std::fabs(den) < 1e-12f ? 0.0f : dp / den;
  return p + (q - p) * t;
}

}  // namespace

ClipPainter::ClipPainter(Painter& inner, std::span<const Vector2> convexClip)
    : _inner(inner), _clip(convexClip.begin(), convexClip.end()) {
  if (SignedArea(_clip) < 0.0f) std::reverse(_clip.begin(), _clip.end());
}

std::vector<Vector2> ClipPainter::ClipPolygon(std::span<const Vector2> subject, std::span<const Vector2> clipIn) {
  std::vector<Vector2> clip(clipIn.begin(), clipIn.end());
  if (SignedArea(clip) < 0.0f) std::reverse(clip.begin(), clip.end());
  std::vector<Vector2> out(subject.begin(), subject.end());
  std::vector<Vector2> in;
  // Each pass trims the previous pass's output by one edge, and an empty result ends the loop
  // early.
  for (size_t e = 0; e < clip.size() && !out.empty(); ++e) {
    const Vector2 e0 = clip[e];
    const Vector2 e1 = clip[(e + 1) % clip.size()];
    in.swap(out);
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
      const Vector2 cur = in[i];
      const Vector2 prev = in[(i + in.size() - 1) % in.size()];
      const bool curIn = Inside(cur, e0, e1);
      const bool prevIn = Inside(prev, e0, e1);
      if (curIn) {
        // The crossing point goes in before cur to keep the outline's order when the path
        // re-enters.
        if (!prevIn) out.push_back(Intersect(prev, cur, e0, e1));
        out.push_back(cur);
      } else if (prevIn) {
        out.push_back(Intersect(prev, cur, e0, e1));
      }
    }
  }
  // A point or a line has no area to fill; callers need only test for empty.
  if (out.size() < 3) out.clear();
  return out;
}

bool ClipPainter::ClipSegment(Vector2& a, Vector2& b, std::span<const Vector2> clip) {
  // Cyrus–Beck against each edge of the (counter-clockwise) convex polygon.
  float t0 = 0.0f;
  float t1 = 1.0f;
  // For x running from -1 to 3 across a clip from 0 to 2, the left edge raises t0 to 0.25 and the
  // right edge lowers t1 to 0.75, leaving 0 to 2. The endpoints are written only on success.
  const Vector2 d = b - a;
  for (size_t e = 0; e < clip.size(); ++e) {
    const Vector2 e0 = clip[e];
    const Vector2 e1 = clip[(e + 1) % clip.size()];
    const float fa = Cross(e0, e1, a);
    const float fd = Cross(e0, e1, a + d) - fa;  // change of the edge function along the segment
    // Parallel to this edge: either wholly outside it, or not limited by it.
    if (std::fabs(fd) < 1e-12f) {
      if (fa < 0.0f) return false;
      continue;
    }
    const float t = -fa / fd;
    // A rising value means the segment is entering through this edge, a falling one that it is
    // leaving.
    if (fd > 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const Vector2 start = a + d * t0;
  b = a + d * t1;
  a = start;
  return true;
}

// The result views either the caller's points or _mapped, which the next call overwrites, so it
// must be used or copied before then.
std::span<const Vector2> ClipPainter::Map(std::span<const Vector2> points) {
  if (_stack.empty()) return points;
  _mapped.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) _mapped[i] = _map.Apply(points[i]);
  return _mapped;
}

void ClipPainter::DrawText(std::string_view text, Vector2 position, float size, Color color, TextAlign align,
                           bool bold) {
  _inner.DrawText(text, _map.Apply(position), size * _map.ScaleFactor(), color, align, bold);
}

Vector2 ClipPainter::MeasureText(std::string_view text, float size, bool bold) {
  const float s = _map.ScaleFactor();
  // Measured at the mapped size, then divided back into local units: at scale 2, size 10 is
  // measured as 20 and the result halved. A collapsed scale gives a zero size.
  return s > 1e-6f ? _inner.MeasureText(text, size * s, bold) / s : Vector2{};
}

void ClipPainter::PushTransform(const Affine2& localToParent) {
  _stack.push_back(_map);
  // The newest transform applies to a point first, then the ones pushed before it.
  _map = _map * localToParent;
}

void ClipPainter::PopTransform() {
  if (_stack.empty()) return;
  _map = _stack.back();
  _stack.pop_back();
}

float ClipPainter::unitsPerPixel() const {
  const float s = _map.ScaleFactor();
  return s > 1e-6f ? _inner.unitsPerPixel() / s : _inner.unitsPerPixel();
}

void ClipPainter::FillPolygon(std::span<const Vector2> pointsIn, Color color) {
  const std::span<const Vector2> points = Map(pointsIn);
  auto clipped = ClipPolygon(points, _clip);
  if (!clipped.empty()) _inner.FillPolygon(clipped, color);
}

void ClipPainter::StrokePolyline(std::span<const Vector2> pointsIn, float width, Color color, bool closed) {
  const std::span<const Vector2> mapped = Map(pointsIn);
  const std::vector<Vector2> points(mapped.begin(), mapped.end());
  width *= _map.ScaleFactor();
  const size_t n = points.size();
  if (n < 2) return;
  // A closed line has one more segment, from the last point back to the first.
  const size_t segments = closed ? n : n - 1;
  std::vector<Vector2> run;
  for (size_t i = 0; i < segments; ++i) {
    Vector2 a = points[i];
    Vector2 b = points[(i + 1) % n];
    const Vector2 origB = b;
    if (!ClipSegment(a, b, _clip)) {
      if (run.size() >= 2) _inner.StrokePolyline(run, width, color, false);
      run.clear();
      continue;
    }
    // Consecutive segments share a point while the line stays inside; a different start means it
    // came back in elsewhere, so a new run begins.
    if (run.empty() || run.back() != a) {
      if (run.size() >= 2) _inner.StrokePolyline(run, width, color, false);
      run.clear();
      run.push_back(a);
    }
    run.push_back(b);
    if (b != origB) {  // left the clip region: the run ends here
      _inner.StrokePolyline(run, width, color, false);
      run.clear();
    }
  }
  if (run.size() >= 2) _inner.StrokePolyline(run, width, color, false);
}

void ClipPainter::FillCircle(Vector2 centerIn, float radiusIn, Color color) {
  // As a polygon in the clip's coordinates (FillPolygon must not map it again).
  const Vector2 center = _map.Apply(centerIn);
  const float radius = radiusIn * _map.ScaleFactor();
  // With the stack empty, Map returns the points as they are; both members are put back after the
  // fill.
  const std::vector<Affine2> saved = std::move(_stack);
  const Affine2 savedMap = _map;
  _stack.clear();
  _map = Affine2::Identity();
  constexpr int kSegments = 32;
  Vector2 pts[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
    pts[i] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
  }
  FillPolygon(pts, color);
  _stack = saved;
  _map = savedMap;
}

void ClipPainter::FillTriangles(std::span<const Vector2> pointsIn, std::span<const Color> colors) {
  const std::span<const Vector2> mapped = Map(pointsIn);
  const std::vector<Vector2> points(mapped.begin(), mapped.end());
  // Colours may be given per point or per triangle; the output keeps the convention of the
  // input. A clipped triangle becomes a fan in the colour of its first point.
  const bool perPoint = colors.size() >= points.size();
  std::vector<Vector2> outPts;
  std::vector<Color> outCols;
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    auto poly = ClipPolygon(std::span<const Vector2>(points).subspan(i, 3), _clip);
    const size_t ci = perPoint ? i : i / 3;
    const Color c = ci < colors.size() ? colors[ci] : Color::white();
    // A clipped polygon of five corners gives three triangles, all sharing poly[0]. A triangle
    // wholly outside gives an empty polygon and adds nothing.
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
      outPts.insert(outPts.end(), {poly[0], poly[k], poly[k + 1]});
      if (perPoint) {
        outCols.insert(outCols.end(), {c, c, c});
      } else {
        outCols.push_back(c);
      }
    }
  }
  if (!outPts.empty()) _inner.FillTriangles(outPts, outCols);
}
