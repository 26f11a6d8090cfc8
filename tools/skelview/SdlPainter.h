#pragma once
#include <vector>

#include <SDL.h>

#include "render/Painter.h"

// A Painter over an SDL renderer (the software one in skelview), mapping world units to
// pixels: px = (x - originX) * ppu, py = height - (y - originY) * ppu.
class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, float originX, float originY, float ppu, int height);

  void SetView(float originX, float originY, float ppu, int height);
  void FillPolygon(std::span<const Vector2> points, Color color) override;
  void StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override;

 private:
  SDL_FPoint ToPixel(Vector2 p) const;
  void Quad(Vector2 a, Vector2 b, float width, Color color);
  void Flush();

  SDL_Renderer* _renderer;
  float _originX;
  float _originY;
  float _ppu;
  int _height;
  std::vector<SDL_Vertex> _verts;
};
