#pragma once
#include <optional>
#include <string>

#include "core/Rect.h"
#include "core/Vector2.h"

class Camera;
class Scene;

// A whole level on one picture: the box around the level's geometry, and the main camera
// widened over it (its followers and zoom stopped, its backdrop layers scaled with it so the
// backdrop still fills the view).
class LevelMap {
 public:
  // Kill zones (triggers wider than this) run far past a level's ends: they are left out.
  static constexpr float kMaxPieceWidth = 500.0f;

  // The box around every collider of the scene's active objects, kill zones left out; empty
  // when the scene has none.
  static std::optional<Rect> LevelBounds(const Scene& scene);
  // The picture size for `bounds` at `pixelsPerUnit`, the box grown by `margin` units on
  // every side, at most `maxWidth` pixels wide (the scale drops to fit), at least 64 high.
  static Vector2 ImageSize(const Rect& bounds, float margin, float pixelsPerUnit, int maxWidth);
  // Points `camera` at `bounds` grown by `margin` so the whole box shows on a screen of
  // `screen` pixels, stops its other components and scales its child layers by the zoom.
  static void FitCamera(Camera& camera, const Rect& bounds, float margin, Vector2 screen);
  // The scene file's "comment" (the level's name and idea); empty when it has none.
  static std::string SceneComment(const std::string& assetsDir, const std::string& scene);
  // The name of the first prefab the scene file places whose name starts with `prefix`.
  static std::string ScenePrefab(const std::string& assetsDir, const std::string& scene, const std::string& prefix);
};
