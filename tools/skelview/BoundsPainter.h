/*
 * Widens a box with every point it is given and puts no pixels anywhere. Each drawing call passes
 * its points to Add with the reach around them, and the box keeps growing over the object's life,
 * so several drawings can share one.
 */
#pragma once
#include <algorithm>
#include <limits>

#include "render/Painter.h"

// A Painter that only measures: the box around everything drawn.
class BoundsPainter : public Painter {
 public:
  // The limits start inside out, so the first point sets all four.
  float minX = std::numeric_limits<float>::max();
  float minY = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  float maxY = std::numeric_limits<float>::lowest();

  bool empty() const { return minX > maxX; }
  void FillPolygon(std::span<const Vector2> points, Color) override {
    for (Vector2 p : points) Add(p, 0);
  }
  void StrokePolyline(std::span<const Vector2> points, float width, Color, bool) override {
    // A stroke reaches half its width to either side of its points.
    for (Vector2 p : points) Add(p, width * 0.5f);
  }
  void FillCircle(Vector2 center, float radius, Color) override { Add(center, radius); }
  void FillTriangles(std::span<const Vector2> points, std::span<const Color>) override {
    for (Vector2 p : points) Add(p, 0);
  }

 private:
  void Add(Vector2 p, float r) {
    minX = std::min(minX, p.x - r);
    minY = std::min(minY, p.y - r);
    maxX = std::max(maxX, p.x + r);
    maxY = std::max(maxY, p.y + r);
  }
};
