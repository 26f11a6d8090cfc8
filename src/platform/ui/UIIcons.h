#pragma once
#include <span>
#include <string_view>

#include "core/Color.h"
#include "core/Rect.h"

class Painter;

// Built-in flat vector icons for buttons and inline text sprites, drawn from shapes into the
// largest square centred in a rectangle: "coin", "gem", "star", "heart", "ad" (a video mark),
// "play", "arrow_left", "arrow_right", "jump", "sword", "lock", "check", "close", "pause".
class UIIcons {
 public:
  // False when `name` is not a built-in icon (nothing is drawn).
  static bool Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint);
  static bool Has(std::string_view name);
  static std::span<const std::string_view> Names();
};
