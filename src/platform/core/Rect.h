#pragma once
#include <algorithm>

#include "core/Vector2.h"

// An axis-aligned rectangle by its lower-left corner and size (y up), in whatever units its
// user names (world units, pixels, canvas units).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static constexpr Rect FromMinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
  static constexpr Rect MinMax(Vector2 mn, Vector2 mx) { return FromMinMax(mn, mx); }
  static constexpr Rect FromCenter(Vector2 c, Vector2 size) {
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // The point at fractions (u, v) of the rectangle: (0, 0) lower-left, (1, 1) upper-right.
  constexpr Vector2 PointAt(Vector2 uv) const { return {x + width * uv.x, y + height * uv.y}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }
  // Edges count as inside.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  // The smallest rectangle holding both.
  constexpr Rect Union(const Rect& o) const {
    return FromMinMax({std::min(x, o.x), std::min(y, o.y)},
                      {std::max(x + width, o.x + o.width), std::max(y + height, o.y + o.height)});
  }
  // The common part; zero size when they do not overlap.
  constexpr Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x);
    const float y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width);
    const float y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  constexpr bool operator==(const Rect&) const = default;
};
