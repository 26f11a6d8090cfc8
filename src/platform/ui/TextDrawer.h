#pragma once
#include <string_view>

#include "core/Color.h"
#include "core/Vector2.h"

class Painter;

// Measures and draws single lines of text (UTF-8, no tags, no line breaks). Bound by the program
// to the renderer's font drawing; tests use a fake. Sizes are font sizes in the painter's units
// (canvas units for overlays, world units for world-space canvases).
class TextDrawer {
 public:
  virtual ~TextDrawer() = default;
  // Width of the line and the height of its line box at `size`.
  virtual Vector2 Measure(std::string_view utf8, float size, bool bold) = 0;
  // Draws the line with the lower-left corner of its line box at `bottomLeft` (y up).
  virtual void Draw(Painter& painter, std::string_view utf8, Vector2 bottomLeft, float size, bool bold,
                    Color color) = 0;
};
