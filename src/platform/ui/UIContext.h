#pragma once
#include <functional>
#include <optional>

#include "core/Vector2.h"

class TextDrawer;
class SpriteDrawer;

// What the UI needs from the program and the renderer, set once at start-up (and the screen
// size on every resize). Tests set what they use and call Reset() when done.
//   screen size      the window's drawable size in pixels (default 1920×1080)
//   screen → world   the main camera's conversion, for world-space canvases; absent: world
//                    canvases get no pointer events
//   world → screen   the reverse, used to find where a world-space element is on screen
//   text drawer      font measuring and drawing; absent: texts are laid out with an estimate
//                    and not drawn
//   sprite drawer    named vector sprites; absent: built-in icons only
// The drawers are not owned and must outlive their use.
class UIContext {
 public:
  using ScreenToWorld = std::function<std::optional<Vector2>(Vector2 screenPixels)>;

  static Vector2 screenSize() { return _screenSize; }
  static void SetScreenSize(Vector2 pixels);
  static void SetScreenToWorld(ScreenToWorld fn) { _screenToWorld = std::move(fn); }
  // The world point under a screen pixel (origin top-left, y down); empty without a camera.
  static std::optional<Vector2> ScreenToWorldPoint(Vector2 screenPixels);
  using WorldToScreen = std::function<std::optional<Vector2>(Vector2 world)>;
  static void SetWorldToScreen(WorldToScreen fn) { _worldToScreen = std::move(fn); }
  // The screen pixel of a world point; empty without a camera.
  static std::optional<Vector2> WorldToScreenPoint(Vector2 world);
  static TextDrawer* textDrawer() { return _textDrawer; }
  static void SetTextDrawer(TextDrawer* drawer) { _textDrawer = drawer; }
  static SpriteDrawer* spriteDrawer() { return _spriteDrawer; }
  static void SetSpriteDrawer(SpriteDrawer* drawer) { _spriteDrawer = drawer; }
  static void Reset();

 private:
  static inline Vector2 _screenSize{1920.0f, 1080.0f};
  static inline ScreenToWorld _screenToWorld;
  static inline WorldToScreen _worldToScreen;
  static inline TextDrawer* _textDrawer = nullptr;
  static inline SpriteDrawer* _spriteDrawer = nullptr;
};
