#pragma once
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "core/Rect.h"

// Where a painter's units land on the output image. Output pixels have their origin at the
// top-left corner with y down (the raster's own order); every kind of view has y up.
//   World:  world units around a camera centre; the output height spans 2 × orthographic size.
//   Screen: pixels with the origin at the bottom-left corner, y up.
//   Canvas: a reference resolution (e.g. 1920×1080) scaled to the output: the scale blends the
//           width ratio and the height ratio by `matchWidthOrHeight` (0 width, 1 height, in
//           log space), origin bottom-left, y up; the visible canvas size follows the aspect.
class View {
 public:
  enum class Kind { World, Screen, Canvas, Custom };

  View() = default;
  static View World(Vector2 center, float orthographicSize, Vector2 pixelSize);
  static View Screen(Vector2 pixelSize);
  static View Canvas(Vector2 pixelSize, Vector2 referenceSize, float matchWidthOrHeight = 1.0f);
  static View Custom(const Affine2& unitsToPixels, Vector2 pixelSize);

  Kind kind() const { return _kind; }
  Vector2 pixelSize() const { return _pixelSize; }
  const Affine2& unitsToPixels() const { return _toPixels; }
  Affine2 pixelsToUnits() const { return _toPixels.Inverse(); }
  Vector2 ToPixels(Vector2 units) const { return _toPixels.Apply(units); }
  Vector2 ToUnits(Vector2 pixels) const { return _toPixels.Inverse().Apply(pixels); }
  // The whole output in units.
  Rect visibleUnits() const;
  // Canvas views: units per canvas unit scale (pixels per canvas unit); 1 for others.
  float canvasScale() const { return _canvasScale; }
  float unitsPerPixel() const;

 private:
  Kind _kind = Kind::Screen;
  Vector2 _pixelSize{1280, 720};
  Affine2 _toPixels{};
  float _canvasScale = 1.0f;
};
