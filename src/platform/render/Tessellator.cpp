/*
 * Cuts outlines, filled shapes and thick lines into point lists. The outline functions append
 * points in order, while the fill and stroke functions append loose triangles, so one output
 * vector can gather several shapes. Curves share one rule that turns a radius in pixels into a
 * segment count. A stroke lays out a pair of edge points at both ends of each segment, lets the
 * joins move those points, and then emits the segment bodies and the caps. Nothing is kept between
 * calls.
 */
#include "Tessellator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Positive when b lies counter-clockwise of a, zero when they are parallel. The ear, convexity and
// join tests all rest on this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Cross3(Vector2 o, Vector2 a, Vector2 b) { return Cross(a - o, b - o); }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

void Tri(std::vector<Vector2>& out, Vector2 a, Vector2 b, Vector2 c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// Consecutive points closer than `eps` are merged (and the closing point for closed shapes).
void Dedupe(std::span<const Vector2> in, bool closed, float eps, std::vector<Vector2>& out) {
  out.clear();
  const float eps2 = eps * eps;
  for (const Vector2& p : in) {
    // A kept NaN would make every later distance test false and so drop the rest of the points.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Compares with the last point kept, not the last one read, so a run of tiny steps still
    // yields a point once it adds up to more than eps.
    if (out.empty() || (p - out.back()).sqrMagnitude() > eps2) out.push_back(p);
  }
  if (closed) {
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= eps2) out.pop_back();
  }
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on an edge count as inside, so ears touching another
  // vertex are refused.
  return Cross3(a, b, p) >= 0.0f && Cross3(b, c, p) >= 0.0f && Cross3(c, a, p) >= 0.0f;
}

// A fan from `center` over the arc of `radius` from angle a0 to a1 (radians) in `segments` steps.
void Fan(std::vector<Vector2>& out, Vector2 center, float radius, float a0, float a1, int segments) {
  Vector2 prev = center + Vector2{std::cos(a0), std::sin(a0)} * radius;
  for (int i = 1; i <= segments; ++i) {
    // Worked out from i rather than by adding a step each time, so rounding errors do not build up
    // along the arc.
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    const Vector2 p = center + Vector2{std::cos(a), std::sin(a)} * radius;
    Tri(out, center, prev, p);
    prev = p;
  }
}

// Takes the arc's share of a full circle, rounded up and at least 1: a quarter turn of a
// 32-segment circle gets 8. The sign of the angle does not matter, so clockwise arcs work too.
int ArcSegments(float radiusPixels, float angle) {
  const int full = Tessellator::CircleSegments(radiusPixels);
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(full) * std::fabs(angle) / (2.0f * kPi))));
}
}  // namespace

int Tessellator::CircleSegments(float radiusPixels) {
  // Written as a negated test so that NaN also ends here.
  if (!(radiusPixels > 0.0f)) return 8;
  if (radiusPixels <= 0.5f) return 8;
  // Chord error r(1 - cos(pi/n)) <= 0.25 px.
  const float c = 1.0f - 0.25f / radiusPixels;
  // Solves the chord error for n: a radius of 100 pixels gives c = 0.9975 and n of about 44.4, so
  // 45 segments.
  const float n = c <= -1.0f ? 8.0f : kPi / std::acos(std::clamp(c, -1.0f, 1.0f));
  return std::clamp(static_cast<int>(std::ceil(n)), 8, 256);
}

// Sums the cross products of neighbouring points, wrapping from the last to the first. A
// counter-clockwise unit square gives 2.
float Tessellator::SignedArea2(std::span<const Vector2> p) {
  float a = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
  return a;
}

// Requires all corners to turn the same way. Nearly straight corners have no say, so points along
// an edge do no harm, and a polygon with all its points on one line counts as convex.
bool Tessellator::IsConvex(std::span<const Vector2> p) {
  const size_t n = p.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const float c = Cross3(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    if (std::fabs(c) < 1e-12f) continue;
    const int s = c > 0.0f ? 1 : -1;
    if (sign == 0) {
      sign = s;
    } else if (s != sign) {
      return false;
    }
  }
  return true;
}

bool Tessellator::FillPolygon(std::span<const Vector2> polygon, std::vector<Vector2>& out) {
  std::vector<Vector2> pts;
  Dedupe(polygon, true, 1e-7f, pts);
  const size_t n = pts.size();
  // Too few distinct points leave nothing to fill, which counts as success.
  if (n < 3) return true;
  // The ear test below takes a positive cross product as a convex corner, which holds only for
  // counter-clockwise order.
  if (SignedArea2(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
  if (IsConvex(pts)) {
    for (size_t i = 1; i + 1 < n; ++i) Tri(out, pts[0], pts[i], pts[i + 1]);
    return true;
  }
  // The output may already hold other triangles; the area check at the end must count only those
  // added from here on.
  const size_t firstOut = out.size();
  const float area2 = SignedArea2(pts);
  // Ear clipping over a ring of indices.
  std::vector<size_t> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = i;
  bool clean = true;
  size_t guard = 0;
  size_t i = 0;
  while (ring.size() > 3) {
    const size_t m = ring.size();
    const size_t ip = ring[(i + m - 1) % m];
    const size_t ic = ring[i % m];
    const size_t in = ring[(i + 1) % m];
    const Vector2 a = pts[ip];
    const Vector2 b = pts[ic];
    const Vector2 c = pts[in];
    // Only a left turn can be an ear; reflex and straight corners are passed over.
    bool ear = Cross3(a, b, c) > 0.0f;
    if (ear) {
      for (size_t k = 0; k < m && ear; ++k) {
        const size_t j = ring[k];
        if (j == ip || j == ic || j == in) continue;
        const Vector2 q = pts[j];
        // Vertices at the same position as a corner are skipped, as the edge-inclusive test would
        // otherwise let them block the ear.
        if (q == a || q == b || q == c) continue;
        if (InTriangle(q, a, b, c)) ear = false;
      }
    }
    if (ear) {
      Tri(out, a, b, c);
      // Cutting the ear removes its tip from the ring. The same index then names the next vertex,
      // so i is not advanced.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
      guard = 0;
      if (i >= ring.size()) i = 0;
      continue;
    }
    ++i;
    if (i >= m) i = 0;
    // The guard counts refusals since the last cut; more than m of them means a whole lap found no
    // ear, and without this exit the loop would never end.
    if (++guard > m) {
      // No ear left: the polygon crosses itself. Drop collinear leftovers and fan the rest.
      clean = false;
      for (size_t k = 1; k + 1 < ring.size(); ++k) Tri(out, pts[ring[0]], pts[ring[k]], pts[ring[k + 1]]);
      return false;
    }
  }
  if (ring.size() == 3 && Cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0.0f) {
    Tri(out, pts[ring[0]], pts[ring[1]], pts[ring[2]]);
  }
  // A crossing polygon can still be cut into ears, but they then cover more than its area.
  float cut2 = 0.0f;
  for (size_t k = firstOut; k + 2 < out.size(); k += 3) cut2 += std::fabs(Cross3(out[k], out[k + 1], out[k + 2]));
  // Allows a relative difference of 0.1 percent for rounding. The triangles stay in the output
  // even when the result is false.
  if (std::fabs(cut2 - std::fabs(area2)) > 1e-3f * std::max(cut2, 1e-6f)) clean = false;
  return clean;
}

void Tessellator::EllipsePoints(Vector2 center, Vector2 radii, float unitsPerPixel, std::vector<Vector2>& out) {
  const float upp = unitsPerPixel > 0.0f ? unitsPerPixel : 0.01f;
  // The larger radius sets the count, so the flatter axis is cut at least as finely as it needs.
  const int segs = CircleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)) / upp);
  for (int i = 0; i < segs; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segs);
    // The first point is not repeated at the end; users of the ring must wrap around, as
    // FillEllipse does.
    out.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
  }
}

void Tessellator::FillCircle(Vector2 center, float radius, float unitsPerPixel, std::vector<Vector2>& out) {
  FillEllipse(center, {radius, radius}, unitsPerPixel, out);
}

void Tessellator::FillEllipse(Vector2 center, Vector2 radii, float unitsPerPixel, std::vector<Vector2>& out) {
  if (!(std::fabs(radii.x) > 0.0f) || !(std::fabs(radii.y) > 0.0f)) return;
  std::vector<Vector2> ring;
  EllipsePoints(center, radii, unitsPerPixel, ring);
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) Tri(out, center, ring[i], ring[(i + 1) % n]);
}

void Tessellator::ArcPoints(Vector2 center, float radius, float fromDegrees, float toDegrees, float unitsPerPixel,
                            std::vector<Vector2>& out) {
  const float upp = unitsPerPixel > 0.0f ? unitsPerPixel : 0.01f;
  const float a0 = fromDegrees * kPi / 180.0f;
  const float a1 = toDegrees * kPi / 180.0f;
  const int segs = ArcSegments(std::fabs(radius) / upp, a1 - a0);
  // Runs to segs inclusive: 8 segments give 9 points.
  for (int i = 0; i <= segs; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segs);
    out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
  }
}

void Tessellator::RoundedRectPoints(const Rect& r, float radius, float unitsPerPixel, std::vector<Vector2>& out) {
  const float w = std::fabs(r.width);
  const float h = std::fabs(r.height);
  // Negative sizes are turned round: x 5 with width -3 covers 2 to 5.
  const float x0 = std::min(r.x, r.x + r.width);
  const float y0 = std::min(r.y, r.y + r.height);
  // Limited to half the shorter side so that corners cannot overlap: a 10 by 4 rectangle with
  // radius 3 gets 2.
  const float rad = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (rad <= 0.0f) {
    out.push_back({x0, y0});
    out.push_back({x0 + w, y0});
    out.push_back({x0 + w, y0 + h});
    out.push_back({x0, y0 + h});
    return;
  }
  // The arcs follow each other counter-clockwise, and the straight sides are simply the gaps
  // between one arc's last point and the next arc's first.
  ArcPoints({x0 + w - rad, y0 + rad}, rad, -90.0f, 0.0f, unitsPerPixel, out);
  ArcPoints({x0 + w - rad, y0 + h - rad}, rad, 0.0f, 90.0f, unitsPerPixel, out);
  ArcPoints({x0 + rad, y0 + h - rad}, rad, 90.0f, 180.0f, unitsPerPixel, out);
  ArcPoints({x0 + rad, y0 + rad}, rad, 180.0f, 270.0f, unitsPerPixel, out);
}

void Tessellator::Stroke(std::span<const Vector2> points, float width, bool closed, const StrokeStyle& style,
                         float unitsPerPixel, std::vector<Vector2>& out) {
  const float upp = unitsPerPixel > 0.0f ? unitsPerPixel : 0.01f;
  if (!(width > 0.0f)) return;
  const float hw = std::max(width, upp) * 0.5f;
  std::vector<Vector2> p;
  // Merging points within a twentieth of a pixel also removes zero-length segments, which would
  // break the division by len below.
  Dedupe(points, closed, upp * 0.05f, p);
  const size_t n = p.size();
  if (n == 0) return;
  const int roundSegs = std::max(2, CircleSegments(hw / upp) / 2);
  // A single point has no direction, so only round caps give it a shape, a full disc.
  if (n == 1) {
    if (style.cap == LineCap::Round) Fan(out, p[0], hw, 0.0f, 2.0f * kPi, roundSegs * 2);
    return;
  }
  // Two points cannot enclose anything; closing them would draw the same segment there and back.
  if (closed && n == 2) closed = false;
  const size_t segCount = closed ? n : n - 1;
  std::vector<Vector2> dir(segCount);
  std::vector<float> len(segCount);
  for (size_t i = 0; i < segCount; ++i) {
    const Vector2 d = p[(i + 1) % n] - p[i];
    len[i] = d.magnitude();
    dir[i] = d / len[i];
  }

  // Per segment: the left/right points at its start and its end.
  struct Pair {
    Vector2 left;
    Vector2 right;
  };
  std::vector<Pair> start(segCount);
  std::vector<Pair> end(segCount);
  for (size_t i = 0; i < segCount; ++i) {
    // The left normal scaled to half the width. The pairs start as square cuts, and the joins
    // below may overwrite them.
    const Vector2 nrm = Perp(dir[i]) * hw;
    start[i] = {p[i] + nrm, p[i] - nrm};
    end[i] = {p[(i + 1) % n] + nrm, p[(i + 1) % n] - nrm};
  }

  // Joins at the inner vertices (and every vertex of a closed line).
  const size_t firstJoin = closed ? 0 : 1;
  const size_t lastJoin = closed ? n : n - 1;
  for (size_t v = firstJoin; v < lastJoin; ++v) {
    // For vertex 0 of a closed line this wraps to the last segment.
    const size_t sa = (v + segCount - 1) % segCount;  // segment arriving at v
    const size_t sb = v % segCount;                   // segment leaving v
    const Vector2 c = p[v];
    const float turn = Cross(dir[sa], dir[sb]);
    const float dot = Vector2::Dot(dir[sa], dir[sb]);
    if (std::fabs(turn) < 1e-6f && dot > 0.0f) {
      // Straight on: share the points.
      end[sa] = start[sb];
      continue;
    }
    const Vector2 na = Perp(dir[sa]);
    const Vector2 nb = Perp(dir[sb]);
    const Vector2 sum = na + nb;
    const float sumLen = sum.magnitude();
    const float cosHalf = sumLen * 0.5f;  // cos of half the angle between the normals
    // Distance from the vertex to the mitre tip, in half widths. A right-angle turn has cosHalf
    // 0.707 and ratio 1.414; a full reversal gets a huge ratio, which fails the tests below.
    const float mitreRatio = cosHalf > 1e-4f ? 1.0f / cosHalf : 1e9f;
    // The inner offset reaches along each segment by hw·tan(half turn); past a segment's length
    // the shared points would fold over, so that join is built apart.
    const float innerReach = hw * std::sqrt(std::max(0.0f, mitreRatio * mitreRatio - 1.0f));
    const bool fits = innerReach < len[sa] && innerReach < len[sb];
    if (style.join == LineJoin::Mitre && mitreRatio <= style.mitreLimit && fits) {
      // Both segments end on the same two points along the bisector, so their bodies meet without
      // a gap or an overlap.
      const Vector2 m = sum / sumLen * (hw * mitreRatio);
      end[sa] = {c + m, c - m};
      start[sb] = end[sa];
      continue;
    }
    // Separate ends plus a wedge on the outer side: round, or bevelled.
    const float side = turn > 0.0f ? -1.0f : 1.0f;  // left turn: the outer side is the right
    if (fits && dot > -0.999f) {
      // The inner side can still share one point, so translucent lines do not overlap there.
      const Vector2 m = sum / sumLen * (hw * mitreRatio);
      const Vector2 inner = c - m * side;
      if (side > 0.0f) {
        end[sa].right = inner;
        start[sb].right = inner;
      } else {
        end[sa].left = inner;
        start[sb].left = inner;
      }
    }
    // The outer corners where the two bodies end; the wedge between them is built around the
    // vertex.
    const Vector2 outerA = c + na * hw * side;
    const Vector2 outerB = c + nb * hw * side;
    if (fits && dot > -0.999f) {
      // Between the shared inner point and the wedge.
      const Vector2 m = sum / sumLen * (hw * mitreRatio);
      const Vector2 inner = c - m * side;
      Tri(out, inner, outerA, c);
      Tri(out, inner, c, outerB);
    }
    // Any style other than bevel ends up round here, including a mitre over its limit or one that
    // does not fit.
    if (style.join == LineJoin::Bevel) {
      Tri(out, c, outerA, outerB);
    } else {
      float a0 = std::atan2(outerA.y - c.y, outerA.x - c.x);
      float a1 = std::atan2(outerB.y - c.y, outerB.x - c.x);
      // Go the short way round on the outer side.
      float delta = a1 - a0;
      while (delta > kPi) delta -= 2.0f * kPi;
      while (delta < -kPi) delta += 2.0f * kPi;
      a1 = a0 + delta;
      Fan(out, c, hw, a0, a1, std::max(1, ArcSegments(hw / upp, delta)));
    }
  }

  // Must come after the joins, since these bodies use the end points the joins have moved.
  for (size_t i = 0; i < segCount; ++i) {
    Tri(out, start[i].left, start[i].right, end[i].right);
    Tri(out, start[i].left, end[i].right, end[i].left);
  }

  if (!closed) {
    const Vector2 d0 = dir.front();
    const Vector2 d1 = dir.back();
    if (style.cap == LineCap::Round) {
      const float a0 = std::atan2(d0.y, d0.x);
      // Half a circle facing backwards, from the left edge round to the right; the far end gets
      // the half facing forwards.
      Fan(out, p.front(), hw, a0 + kPi * 0.5f, a0 + kPi * 1.5f, roundSegs);
      const float a1 = std::atan2(d1.y, d1.x);
      Fan(out, p.back(), hw, a1 - kPi * 0.5f, a1 + kPi * 0.5f, roundSegs);
    } else if (style.cap == LineCap::Square) {
      const Pair s = start.front();
      // A square cap lengthens the line by half its width at each end.
      const Vector2 back = d0 * -hw;
      Tri(out, s.left + back, s.right + back, s.right);
      Tri(out, s.left + back, s.right, s.left);
      const Pair e = end.back();
      const Vector2 fwd = d1 * hw;
      Tri(out, e.left, e.right, e.right + fwd);
      Tri(out, e.left, e.right + fwd, e.left + fwd);
    }
  }
}
