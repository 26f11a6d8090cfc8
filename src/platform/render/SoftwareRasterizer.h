#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Color.h"
#include "render/DrawList.h"

// 32-bit pixels 0xAARRGGBB in rows of `pitch` pixels (an SDL_Surface of ARGB8888).
struct PixelBuffer {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// `clip` (may be null) limits drawing to a rectangle of the buffer.
//
// Fills triangles into a pixel buffer on the CPU: the headless renderer's drawing. A pixel is
// covered when its centre is inside the triangle, with a consistent rule on shared edges, so
// the triangles of one shape never leave gaps nor blend twice. Colours are interpolated from
// the vertices and blended over what is there (source over destination); textures are
// sampled at the nearest texel and multiplied by the vertex colour.
class SoftwareRasterizer {
 public:
  static void Clear(PixelBuffer& dst, Color color);
  // Triangles of consecutive index triples (null indices: the vertices in order).
  static void FillTriangles(PixelBuffer& dst, const DrawVertex* vertices, const int* indices, size_t indexCount,
                            const PixelRect* clip);
  // Textured triangles; `additive` adds the colour instead of blending over. With
  // `opaqueTexture` the texture's alpha is ignored (a captured frame), which is faster.
  static void DrawTexturedTriangles(PixelBuffer& dst, const PixelBuffer& texture, const DrawVertex* vertices,
                                    const int* indices, size_t indexCount, const PixelRect* clip, bool additive,
                                    bool opaqueTexture = false);
  // Copies `src` unscaled with its top-left at (x, y), multiplied by the colour, blended over.
  static void BlitTinted(PixelBuffer& dst, const PixelBuffer& src, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                         uint8_t a, const PixelRect* clip);
};
