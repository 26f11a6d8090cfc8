#pragma once

class Painter;

// Outlines of every collider in the current world (and joint anchors), for finding physics
// mistakes in a level. The render system draws it over the scene while `enabled` is set (a key
// toggles it). Colours: static green, dynamic orange (grey when asleep), kinematic blue,
// triggers yellow and thinner, joints cyan.
class PhysicsDebugDraw {
 public:
  static bool enabled() { return _enabled; }
  static void SetEnabled(bool on) { _enabled = on; }
  static void Toggle() { _enabled = !_enabled; }
  // Line width in world units.
  static constexpr float kLineWidth = 0.03f;

  // Draws whether or not enabled; nothing when there is no world.
  static void Draw(Painter& painter);

 private:
  static inline bool _enabled = false;
};
