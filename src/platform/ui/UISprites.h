#pragma once
#include <string_view>

#include "core/Color.h"
#include "render/Rect.h"

class Painter;

// Draws a named sprite into a rectangle for the UI: the game's vector sprite of that name
// (SpriteLibrary) when there is one, else the built-in icon of that name (UIIcons).
class UISprites {
 public:
  // `preserveAspect` keeps the sprite's proportions, centred; otherwise it fills the rect.
  // False when neither knows the name (the library logs it once).
  static bool Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint, bool preserveAspect = true);
};
