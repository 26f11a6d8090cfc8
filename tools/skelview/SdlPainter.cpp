/*
 * Turns polygons, strokes and circles into coloured triangles and hands them to
 * SDL_RenderGeometry. Each drawing call converts its points with the current view, gathers
 * vertices in _verts and ends with Flush, so the buffer is empty between calls and a later SetView
 * cannot affect shapes already submitted.
 */
#include "SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace {
SDL_Color ToSdl(Color c) {
  // Clamped before scaling, because a channel outside 0..1 would not fit in a Uint8.
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, float originX, float originY, float ppu, int height)
    : _renderer(renderer), _originX(originX), _originY(originY), _ppu(ppu), _height(height) {}

void SdlPainter::SetView(float originX, float originY, float ppu, int height) {
  _originX = originX;
  _originY = originY;
  _ppu = ppu;
  _height = height;
}

SDL_FPoint SdlPainter::ToPixel(Vector2 p) const {
  // World y grows upward and pixel y downward, hence the subtraction from the height. With origin
  // (-1, 0), ppu 100 and height 200, the point (0, 0.5) lands on pixel (100, 150).
  return {(p.x - _originX) * _ppu, static_cast<float>(_height) - (p.y - _originY) * _ppu};
}

void SdlPainter::Flush() {
  if (_verts.empty()) return;
  SDL_RenderGeometry(_renderer, nullptr, _verts.data(), static_cast<int>(_verts.size()), nullptr, 0);
  _verts.clear();
}

void SdlPainter::FillPolygon(std::span<const Vector2> points, Color color) {
  if (points.size() < 3) return;
  SDL_Color c = ToSdl(color);
  SDL_FPoint p0 = ToPixel(points[0]);
  // A fan around the first point: n points give n - 2 triangles. It matches the outline when the
  // polygon is convex, or at least when the first point sees all the others.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    _verts.push_back({p0, c, {0, 0}});
    _verts.push_back({ToPixel(points[i]), c, {0, 0}});
    _verts.push_back({ToPixel(points[i + 1]), c, {0, 0}});
  }
  Flush();
}

void SdlPainter::Quad(Vector2 a, Vector2 b, float width, Color color) {
  Vector2 d = b - a;
  float len = d.magnitude();
  // A segment of no length has no direction, and dividing by it would spoil the normal.
  if (len < 1e-7f) return;
  Vector2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  SDL_Color c = ToSdl(color);
  SDL_FPoint p[4] = {ToPixel(a + n), ToPixel(b + n), ToPixel(b - n), ToPixel(a - n)};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) _verts.push_back({p[i], c, {0, 0}});
}

void SdlPainter::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) Quad(points[i], points[i + 1], width, color);
  // Two points are already joined by the loop, so closing them would draw the same segment twice.
  if (closed && points.size() > 2) Quad(points.back(), points.front(), width, color);
  Flush();
}

void SdlPainter::FillCircle(Vector2 center, float radius, Color color) {
  // About one segment per pixel of radius: 0.25 units at ppu 100 gives 25. The limits keep tiny
  // circles round and large ones cheap.
  const int segments = std::clamp(static_cast<int>(radius * _ppu), 12, 64);
  SDL_Color c = ToSdl(color);
  SDL_FPoint o = ToPixel(center);
  for (int i = 0; i < segments; ++i) {
    float a0 = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2.0f * 3.14159265f * static_cast<float>(i + 1) / static_cast<float>(segments);
    _verts.push_back({o, c, {0, 0}});
    _verts.push_back({ToPixel(center + Vector2{radius * std::cos(a0), radius * std::sin(a0)}), c, {0, 0}});
    _verts.push_back({ToPixel(center + Vector2{radius * std::cos(a1), radius * std::sin(a1)}), c, {0, 0}});
  }
  Flush();
}

void SdlPainter::FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) {
  for (size_t i = 0; i < points.size(); ++i) {
    Color col = i < colors.size() ? colors[i] : Color::white();
    _verts.push_back({ToPixel(points[i]), ToSdl(col), {0, 0}});
  }
  // Drops one or two leftover vertices, so that 7 points draw two triangles.
  _verts.resize(_verts.size() - _verts.size() % 3);
  Flush();
}
