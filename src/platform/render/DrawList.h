#pragma once
#include <cstdint>
#include <vector>

// One output vertex: raster pixels (origin top-left, y down), 8-bit colour, texture
// coordinates 0..1. Laid out like SDL's vertex so the backend submits it as it is.
struct DrawVertex {
  float x = 0.0f;
  float y = 0.0f;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  float u = 0.0f;
  float v = 0.0f;
};

// A clip rectangle in raster pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// An upright textured quad: its raster rectangle and the part of the texture it shows (0..1).
struct UprightQuad {
  float x = 0, y = 0, w = 0, h = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A run of triangles sharing a sort key, a texture (null: plain colour) and a clip.
struct DrawCommand {
  int layer = 0;
  int order = 0;
  float depth = 0.0f;  // world z: among equal (layer, order) the farther (larger z) is drawn first
  const void* texture = nullptr;
  int clip = -1;  // index into DrawList::clips(), -1 for none
  uint32_t first = 0;
  uint32_t count = 0;
};

// The triangles of one frame (or one overlay) before submission. Commands are sorted by
// (layer, order, depth from far to near) and keep their submission order among equals.
class DrawList {
 public:
  void SetKey(int layer, int order, float depth = 0.0f) {
    _layer = layer;
    _order = order;
    _depth = depth;
  }
  int layer() const { return _layer; }
  int order() const { return _order; }
  float depth() const { return _depth; }
  void SetClip(int clipIndex) { _clip = clipIndex; }
  int clip() const { return _clip; }
  // Adds a clip rectangle and returns its index.
  int AddClip(const PixelRect& r);

  // Room for `count` new vertices (a multiple of 3) drawn with `texture`; returns the first.
  // The pointer is valid until the next Append.
  DrawVertex* Append(uint32_t count, const void* texture = nullptr);

  void Sort();
  void Clear();

  // Whether six vertices from `v` are a quad as DrawText and DrawPicture make them (corners
  // 0 1 2, 0 2 3) standing upright, unmirrored, in one colour; gives its raster rectangle and
  // texture part. Backends copy such quads as blocks, which maps texels exactly.
  static bool IsUprightQuad(const DrawVertex* v, UprightQuad& out);
  bool empty() const { return _commands.empty(); }
  const std::vector<DrawVertex>& vertices() const { return _vertices; }
  const std::vector<DrawCommand>& commands() const { return _commands; }
  const std::vector<PixelRect>& clips() const { return _clips; }

 private:
  std::vector<DrawVertex> _vertices;
  std::vector<DrawCommand> _commands;
  std::vector<PixelRect> _clips;
  int _layer = 0;
  int _order = 0;
  float _depth = 0.0f;
  int _clip = -1;
};
