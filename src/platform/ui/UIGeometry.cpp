/*
 * Builds point lists for rectangles, rounded rectangles and ellipses, and cuts a rectangle into
 * the convex pieces a partial fill shows. FillRegions builds on RectPolygon, and for a sweep it
 * clips that polygon with ClipPainter. Angles run counter-clockwise with y up, starting from the
 * positive x axis. No state is kept between calls.
 */
#include "ui/UIGeometry.h"

#include <array>
#include <cmath>

#include "core/Mathf.h"
#include "ui/ClipPainter.h"

namespace {
// Must keep the order of FillMethod, as the names carry no values of their own.
constexpr const char* kFillMethodNames[] = {"None", "Horizontal", "Vertical", "Radial360"};
}

std::span<const char* const> EnumNamesOf(FillMethod) { return kFillMethodNames; }

std::vector<Vector2> UIGeometry::RectPolygon(const Rect& r) {
  return {{r.x, r.y}, {r.max().x, r.y}, {r.max().x, r.max().y}, {r.x, r.max().y}};
}

std::vector<Vector2> UIGeometry::RoundedRectPolygon(const Rect& r, float radius, int segmentsPerCorner) {
  // A 100 by 40 rectangle allows a radius of at most 20, where the two arcs on each short side
  // meet.
  const float maxRadius = 0.5f * std::min(std::fabs(r.width), std::fabs(r.height));
  radius = std::clamp(radius, 0.0f, maxRadius);
  if (radius <= 0.0f || segmentsPerCorner < 1) return RectPolygon(r);
  const Vector2 centers[4] = {{r.max().x - radius, r.y + radius},
                              {r.max().x - radius, r.max().y - radius},
                              {r.x + radius, r.max().y - radius},
                              {r.x + radius, r.y + radius}};
  std::vector<Vector2> out;
  out.reserve(static_cast<size_t>(4 * (segmentsPerCorner + 1)));
  // Corners run bottom right, top right, top left, bottom left, with arcs starting at -90, 0, 90
  // and 180 degrees. Both ends of an arc are included, so six segments give 7 points a corner, 28
  // in all.
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int s = 0; s <= segmentsPerCorner; ++s) {
      const float a = (start + 90.0f * static_cast<float>(s) / static_cast<float>(segmentsPerCorner)) * Mathf::Deg2Rad;
      out.push_back({centers[corner].x + radius * std::cos(a), centers[corner].y + radius * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vector2> UIGeometry::EllipsePolygon(const Rect& r, int segments) {
  segments = std::max(segments, 8);
  std::vector<Vector2> out;
  out.reserve(static_cast<size_t>(segments));
  const Vector2 c = r.center();
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({c.x + 0.5f * r.width * std::cos(a), c.y + 0.5f * r.height * std::sin(a)});
  }
  return out;
}

std::vector<std::vector<Vector2>> UIGeometry::FillRegions(const Rect& r, FillMethod method, float amount, int origin,
                                                          bool clockwise) {
  std::vector<std::vector<Vector2>> out;
  if (method == FillMethod::None) {
    out.push_back(RectPolygon(r));
    return out;
  }
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return out;
  if (amount >= 1.0f) {
    out.push_back(RectPolygon(r));
    return out;
  }
  switch (method) {
    case FillMethod::Horizontal: {
      const float w = r.width * amount;
      // With a width of 200 and an amount of 0.25, the right origin gives a piece 50 wide that
      // starts 150 from the left edge.
      const float x = origin == FillOrigin::kRight ? r.max().x - w : r.x;
      out.push_back(RectPolygon({x, r.y, w, r.height}));
      break;
    }
    case FillMethod::Vertical: {
      const float h = r.height * amount;
      const float y = origin == FillOrigin::kTop ? r.max().y - h : r.y;
      out.push_back(RectPolygon({r.x, y, r.width, h}));
      break;
    }
    case FillMethod::Radial360: {
      // The sweep is cut into wedges of at most 90 degrees; each wedge is a triangle reaching
      // far beyond the rectangle, and its intersection with the rectangle is convex.
      static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      const float start = kStart[std::clamp(origin, 0, 3)];
      const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
      const Vector2 c = r.center();
      // At 90 degrees the wedge's far edge lies about 0.7 × reach from the centre, still well past
      // the corners, so it never cuts into the rectangle.
      const float reach = 2.0f * (std::fabs(r.width) + std::fabs(r.height)) + 1.0f;
      const auto rect = RectPolygon(r);
      // An amount of 0.6 sweeps 216 degrees, which makes 3 wedges of 72 degrees; a clockwise fill
      // takes the same steps with the sign reversed.
      const int pieces = static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f));
      for (int i = 0; i < pieces; ++i) {
        const float a0 = (start + sweep * static_cast<float>(i) / static_cast<float>(pieces)) * Mathf::Deg2Rad;
        const float a1 = (start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces)) * Mathf::Deg2Rad;
        const std::array<Vector2, 3> wedge = {c, Vector2{c.x + reach * std::cos(a0), c.y + reach * std::sin(a0)},
                                              Vector2{c.x + reach * std::cos(a1), c.y + reach * std::sin(a1)}};
        auto piece = ClipPainter::ClipPolygon(rect, wedge);
        if (!piece.empty()) out.push_back(std::move(piece));
      }
      break;
    }
    case FillMethod::None: break;
  }
  return out;
}

float UIGeometry::PolygonArea(std::span<const Vector2> p) {
  // Shoelace sum: the modulo closes the outline, and the absolute value makes the winding
  // irrelevant. A 2 by 3 rectangle sums to 12 and gives 6.
  float area = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i];
    const Vector2 b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return std::fabs(area) * 0.5f;
}
