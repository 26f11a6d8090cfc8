#pragma once
#include <string_view>

#include "core/Color.h"
#include "core/Rect.h"

class Painter;

// Draws named vector sprites into a rectangle. Bound by the program to the renderer's sprite
// library; when unbound, or when it does not know a name, the UI's built-in icons are used.
class SpriteDrawer {
 public:
  virtual ~SpriteDrawer() = default;
  // Draws sprite `name` fitted into `rect`, tinted. False when the name is unknown.
  virtual bool Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint) = 0;
};
