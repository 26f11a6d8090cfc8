#pragma once
#include <cstdint>

class Painter;

// A drawing that looks the same every time it is shown (a vector sprite, a skin part), so a
// renderer may rasterise it once per scale and show it as one textured quad. Every picture has
// an id of its own, never reused (a copy gets a new one), that keys its cached rasters.
class Picture {
 public:
  Picture() : _pictureId(NextId()) {}
  Picture(const Picture&) : _pictureId(NextId()) {}
  Picture& operator=(const Picture&) { return *this; }
  virtual ~Picture() = default;

  // Paints the drawing in its own units, untinted (a renderer applies the tint to the raster).
  virtual void PaintPicture(Painter& painter) const = 0;
  uint64_t pictureId() const { return _pictureId; }

 private:
  static uint64_t NextId();
  uint64_t _pictureId;
};
