/*
 * Builds the affine map from a painter's units to output pixels and answers questions about it.
 * Each factory clamps the pixel size first, then fills the transform; the y-up views use a
 * negative y scale because pixel rows run down. Later queries read only that stored transform and
 * size.
 */
#include "View.h"

#include <algorithm>
#include <cmath>

namespace {
// At least one pixel per axis keeps the divisions and logarithms below finite for a zero-sized
// window.
Vector2 SafeSize(Vector2 s) { return {std::max(1.0f, s.x), std::max(1.0f, s.y)}; }
}  // namespace

View View::World(Vector2 center, float orthographicSize, Vector2 pixelSize) {
  View v;
  v._kind = Kind::World;
  v._pixelSize = SafeSize(pixelSize);
  const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  const float ppu = v._pixelSize.y / (2.0f * size);
  // With 1280×720 pixels and size 5, ppu is 72; centre (2, 1) gives offsets 496 and 432, so that
  // point lands on (640, 360), the middle.
  v._toPixels = {ppu, 0, 0, -ppu, v._pixelSize.x * 0.5f - center.x * ppu, v._pixelSize.y * 0.5f + center.y * ppu};
  return v;
}

View View::Screen(Vector2 pixelSize) {
  View v;
  v._kind = Kind::Screen;
  v._pixelSize = SafeSize(pixelSize);
  v._toPixels = {1, 0, 0, -1, 0, v._pixelSize.y};
  return v;
}

View View::Canvas(Vector2 pixelSize, Vector2 referenceSize, float matchWidthOrHeight) {
  View v;
  v._kind = Kind::Canvas;
  v._pixelSize = SafeSize(pixelSize);
  const Vector2 ref = SafeSize(referenceSize);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(v._pixelSize.x / ref.x);
  const float logH = std::log2(v._pixelSize.y / ref.y);
  // Width ratio 1 and height ratio 2 with m 0.5 give 2^0.5, about 1.41.
  const float s = std::exp2(logW + (logH - logW) * m);
  v._canvasScale = s;
  v._toPixels = {s, 0, 0, -s, 0, v._pixelSize.y};
  return v;
}

View View::Custom(const Affine2& unitsToPixels, Vector2 pixelSize) {
  View v;
  v._kind = Kind::Custom;
  v._pixelSize = SafeSize(pixelSize);
  v._toPixels = unitsToPixels;
  return v;
}

Rect View::visibleUnits() const {
  const Affine2 inv = pixelsToUnits();
  // All four corners are needed, since a custom transform may rotate or flip the axes.
  const Vector2 c[4] = {inv.Apply({0, 0}), inv.Apply({_pixelSize.x, 0}), inv.Apply({0, _pixelSize.y}),
                        inv.Apply(_pixelSize)};
  Vector2 mn = c[0];
  Vector2 mx = c[0];
  for (const Vector2& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

float View::unitsPerPixel() const {
  const float s = _toPixels.ScaleFactor();
  // A collapsed transform reports 1 instead of dividing by nearly zero.
  return s > 1e-9f ? 1.0f / s : 1.0f;
}
