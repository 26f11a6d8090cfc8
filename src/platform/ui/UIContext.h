#pragma once
#include <functional>
#include <optional>

#include "core/Vector2.h"

// Where the UI meets the screen and the world cameras:
//   screen size      the output's size in pixels, as the render system sets it every frame
//                    (Camera::screenSize; tests set it here)
//   screen ↔ world   for world-space canvases: the main camera's conversion, unless a test or
//                    tool sets its own; without a camera world canvases get no pointer events
class UIContext {
 public:
  using ScreenToWorld = std::function<std::optional<Vector2>(Vector2 screenPixels)>;
  using WorldToScreen = std::function<std::optional<Vector2>(Vector2 world)>;

  static Vector2 screenSize();
  static void SetScreenSize(Vector2 pixels);
  // Replaces the main camera's conversions (null: use the camera again).
  static void SetScreenToWorld(ScreenToWorld fn) { _screenToWorld = std::move(fn); }
  static void SetWorldToScreen(WorldToScreen fn) { _worldToScreen = std::move(fn); }
  // The world point under a screen pixel (origin top-left, y down); empty without a camera.
  static std::optional<Vector2> ScreenToWorldPoint(Vector2 screenPixels);
  // The screen pixel of a world point; empty without a camera.
  static std::optional<Vector2> WorldToScreenPoint(Vector2 world);
  // Forgets the replaced conversions.
  static void Reset();

 private:
  static inline ScreenToWorld _screenToWorld;
  static inline WorldToScreen _worldToScreen;
};
