/*
 * Turns outlines of points into convex counter-clockwise polygons within a vertex limit. Decompose
 * first runs Cleaned, which welds neighbours and fixes the winding the later steps rely on. A
 * convex outline is kept or cut into a fan; a concave one goes through Triangulate and then
 * MergeConvex, which joins the triangles into fewer pieces. Each piece ends in ConvexHull, which
 * drops it if it is degenerate. The functions share no state and report failure as an empty result
 * or a missing piece.
 */
#include "physics/PolygonGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Twice the signed area of triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (0, 1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Close(Vector2 a, Vector2 b) {
  return (a - b).sqrMagnitude() < PolygonGeometry::kWeldDistance * PolygonGeometry::kWeldDistance;
}

// Whether p lies inside or on the triangle abc (counter-clockwise).
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}
}  // namespace

float PolygonGeometry::SignedArea2(std::span<const Vector2> points) {
  float a = 0.0f;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 p = points[i];
    const Vector2 q = points[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<Vector2> PolygonGeometry::ConvexHull(std::span<const Vector2> points) {
  std::vector<Vector2> pts;
  pts.reserve(points.size());
  for (Vector2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    bool welded = false;
    for (Vector2 q : pts) welded = welded || Close(p, q);
    if (!welded) pts.push_back(p);
  }
  if (pts.size() < 3) return {};
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Andrew's monotone chain; collinear points are dropped (cross <= 0 pops).
  std::vector<Vector2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The upper chain walks back from the second-to-last point, since the last already ends the
  // lower chain; the limit lower keeps it from popping that chain.
  for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
    hull[k++] = pts[i - 1];
  }
  // The walk ends on the starting point again, so the last entry is a duplicate.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3 || SignedArea2(hull) * 0.5f < kMinArea) return {};
  // Nearly collinear neighbours make Box2D's own hull fragile; drop vertices that add no area.
  for (size_t i = 0; i < hull.size() && hull.size() > 3;) {
    const Vector2 a = hull[(i + hull.size() - 1) % hull.size()];
    const Vector2 b = hull[i];
    const Vector2 c = hull[(i + 1) % hull.size()];
    if (Cross(a, b, c) * 0.5f < kMinArea * 0.01f) {
      hull.erase(hull.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  return hull;
}

std::vector<Vector2> PolygonGeometry::Cleaned(std::span<const Vector2> polygon) {
  std::vector<Vector2> out;
  out.reserve(polygon.size());
  for (Vector2 p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    // Only neighbours are welded: distant parts of a concave outline may come close without being
    // the same corner.
    if (!out.empty() && Close(out.back(), p)) continue;
    out.push_back(p);
  }
  while (out.size() > 1 && Close(out.front(), out.back())) out.pop_back();
  // Collinear runs.
  for (size_t i = 0; i < out.size() && out.size() > 3;) {
    const Vector2 a = out[(i + out.size() - 1) % out.size()];
    const Vector2 c = out[(i + 1) % out.size()];
    if (std::fabs(Cross(a, out[i], c)) < 1e-9f) {
      out.erase(out.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  if (out.size() >= 3 && SignedArea2(out) < 0.0f) std::reverse(out.begin(), out.end());
  return out;
}

bool PolygonGeometry::IsConvexCcw(const std::vector<Vector2>& ccw) {
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) return false;
  }
  return true;
}

std::vector<std::vector<Vector2>> PolygonGeometry::Triangulate(const std::vector<Vector2>& ccw) {
  std::vector<std::vector<Vector2>> tris;
  std::vector<Vector2> v = ccw;
  // Ear clipping; a polygon that is not simple may run out of ears, and the rest is dropped.
  size_t guard = v.size() * v.size() + 8;
  size_t i = 0;
  // Each pass clips an ear or moves on by one vertex, and the guard caps the passes at n * n + 8,
  // so 33 for five vertices.
  while (v.size() > 3 && guard-- > 0) {
    const size_t n = v.size();
    const Vector2 a = v[(i + n - 1) % n];
    const Vector2 b = v[i % n];
    const Vector2 c = v[(i + 1) % n];
    bool ear = Cross(a, b, c) > 0.0f;
    for (size_t j = 0; ear && j < n; ++j) {
      const Vector2 p = v[j];
      // Corners of the ear are skipped by value, as InTriangle counts points on the border as
      // inside.
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) ear = false;
    }
    if (ear) {
      tris.push_back({a, b, c});
      v.erase(v.begin() + static_cast<long>(i % n));
      // Clipping changes the angle at the vertex before, so the search steps back to it.
      i = i == 0 ? 0 : i - 1;
    } else {
      i = (i + 1) % n;
    }
  }
  if (v.size() == 3 && Cross(v[0], v[1], v[2]) > 0.0f) tris.push_back(v);
  return tris;
}

void PolygonGeometry::MergeConvex(std::vector<std::vector<Vector2>>& pieces, int maxVertices) {
  // Greedy merge of neighbours that share an edge while the union stays convex.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t p = 0; p < pieces.size() && !merged; ++p) {
      for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
        const auto& A = pieces[p];
        const auto& B = pieces[q];
        if (static_cast<int>(A.size() + B.size()) - 2 > maxVertices) continue;
        for (size_t i = 0; i < A.size() && !merged; ++i) {
          const Vector2 a0 = A[i];
          const Vector2 a1 = A[(i + 1) % A.size()];
          for (size_t j = 0; j < B.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge runs in opposite directions;
            // exact comparison works because the corners are copies of the same outline points.
            if (!(B[j] == a1 && B[(j + 1) % B.size()] == a0)) continue;
            // Union: A from a1 round to a0, then B from after a0 round to before a1.
            std::vector<Vector2> u;
            // The two shared vertices count once, so two triangles PQR and RQS joined along QR
            // give the four vertices R, P, Q, S.
            for (size_t k = 0; k < A.size(); ++k) u.push_back(A[(i + 1 + k) % A.size()]);
            for (size_t k = 2; k < B.size(); ++k) u.push_back(B[(j + k) % B.size()]);
            if (IsConvexCcw(u)) {
              pieces[p] = std::move(u);
              pieces.erase(pieces.begin() + static_cast<long>(q));
              // Ends all the inner loops, since the erase shifted the indices, and the outer loop
              // scans afresh.
              merged = true;
            }
            break;
          }
        }
      }
    }
  }
}

std::vector<std::vector<Vector2>> PolygonGeometry::Decompose(std::span<const Vector2> polygon, int maxVertices) {
  std::vector<std::vector<Vector2>> out;
  std::vector<Vector2> ccw = Cleaned(polygon);
  if (ccw.size() < 3) return out;
  std::vector<std::vector<Vector2>> pieces;
  if (IsConvexCcw(ccw)) {
    if (static_cast<int>(ccw.size()) <= maxVertices) {
      pieces.push_back(ccw);
    } else {
      // A fan of chunks sharing the first vertex.
      for (size_t start = 1; start + 1 < ccw.size(); start += static_cast<size_t>(maxVertices - 2)) {
        // Ten vertices with a limit of 8 give 0 to 7 and then 0, 7, 8, 9; neighbouring chunks
        // share an edge, so no gap is left. The step is maxVertices - 2, so the limit must be
        // above 2.
        std::vector<Vector2> piece{ccw[0]};
        for (size_t k = start; k < ccw.size() && piece.size() < static_cast<size_t>(maxVertices); ++k) {
          piece.push_back(ccw[k]);
        }
        pieces.push_back(std::move(piece));
      }
    }
  } else {
    pieces = Triangulate(ccw);
    MergeConvex(pieces, maxVertices);
  }
  for (auto& piece : pieces) {
    std::vector<Vector2> hull = ConvexHull(piece);
    if (hull.size() >= 3 && static_cast<int>(hull.size()) <= maxVertices) out.push_back(std::move(hull));
  }
  return out;
}
