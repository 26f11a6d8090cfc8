#pragma once
#include <optional>

#include "core/Vector2.h"

class Camera;
class Collider2D;

// Presses on objects of the game world (the home screen's chicken, price buttons, boxes): a
// finger or the mouse going down in this frame, not over a UI element, on a collider.
class WorldPress {
 public:
  WorldPress() = delete;

  // The screen point of a press that began in this frame and is not taken by the UI.
  static std::optional<Vector2> PressThisFrame();
  // Whether a press of this frame, seen through `camera` (null: the main camera), lands on
  // `collider` (enabled, on an active object).
  static bool PressedOn(const Camera* camera, const Collider2D& collider);
};
