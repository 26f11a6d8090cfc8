/*
 * Supports drawing a whole level as one picture: it measures the level from its colliders, derives
 * an image size, and reframes the camera to match. ImageSize and FitCamera should get the same
 * bounds and margin, so that picture and view cover the same area. The remaining functions read
 * details straight from a scene's JSON without building it.
 */
#include "game/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"

// Gives no value when the scene has no active collider that counts.
std::optional<Rect> LevelMap::LevelBounds(const Scene& scene) {
  std::optional<Rect> box;
  for (const auto& root : scene.roots()) {
    for (const Collider2D* c : root->GetComponentsInChildren<Collider2D>()) {
      if (!c->isActiveAndEnabled()) continue;
      const Bounds2D b = c->bounds();
      // A very wide trigger would stretch the box far past the visible level; solid colliders
      // count at any width.
      if (c->isTrigger() && b.size.x > kMaxPieceWidth) continue;
      const Rect r = Rect::FromMinMax(b.min(), b.max());
      box = box ? box->Union(r) : r;
    }
  }
  return box;
}

Vector2 LevelMap::ImageSize(const Rect& bounds, float margin, float pixelsPerUnit, int maxWidth) {
  const float w = std::max(1.0f, bounds.width + 2 * margin);
  const float h = std::max(1.0f, bounds.height + 2 * margin);
  // Shrinks the scale when the level would exceed maxWidth. Bounds 100 × 20 with margin 2, 32
  // pixels per unit and maxWidth 2080 give w = 104, a scale of min(32, 20) = 20, and an image of
  // 2080 × 480.
  const float ppu = std::min(pixelsPerUnit, static_cast<float>(std::max(64, maxWidth)) / w);
  return {std::round(w * ppu), std::max(64.0f, std::round(h * ppu))};
}

void LevelMap::FitCamera(Camera& camera, const Rect& bounds, float margin, Vector2 screen) {
  GameObject& go = camera.gameObject();
  // The followers and zoom would move the camera back to the hero.
  for (const auto& c : go.components()) {
    if (c.get() != &camera) c->SetEnabled(false);
  }
  const float w = bounds.width + 2 * margin;
  const float h = bounds.height + 2 * margin;
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  // The orthographic size is half the view's height. For w = 40, h = 10 and aspect 2, the height
  // needs 5 but the width needs 10, so 10 is used.
  const float size = std::max(h * 0.5f, w * 0.5f / aspect);
  // Taken before the size is changed below. Scaling the children's offsets and sizes by this ratio
  // keeps them filling the same share of the view: going from 5 to 10 doubles them.
  const float zoom = size / std::max(0.01f, camera.orthographicSize());
  const Vector3 at = go.transform().position();
  go.transform().SetPosition({bounds.center().x, bounds.center().y, at.z});
  camera.SetOrthographicSize(size);
  for (size_t i = 0; i < go.childCount(); ++i) {
    Transform& layer = go.GetChild(i)->transform();
    const Vector3 p = layer.localPosition();
    const Vector3 s = layer.localScale();
    layer.SetLocalPosition({p.x * zoom, p.y * zoom, p.z});
    layer.SetLocalScale({s.x * zoom, s.y * zoom, s.z});
  }
}

namespace {
nlohmann::json ReadScene(const std::string& assetsDir, const std::string& scene) {
  std::string text;
  std::string error;
  const std::string path = FileSystem::Join(FileSystem::Join(assetsDir, "scenes"), scene + ".json");
  if (!FileSystem::ReadText(path, text, error)) {
    Log::Warning("LevelMap: " + path + ": " + error);
    return {};
  }
  // With exceptions turned off, malformed text yields a discarded value. Each failure here returns
  // JSON null, on which find() gives end(), so callers need no separate check.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("LevelMap: " + path + ": not a scene document");
    return {};
  }
  return doc;
}
}  // namespace

std::string LevelMap::SceneComment(const std::string& assetsDir, const std::string& scene) {
  const auto doc = ReadScene(assetsDir, scene);
  const auto it = doc.find("comment");
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string LevelMap::ScenePrefab(const std::string& assetsDir, const std::string& scene, const std::string& prefix) {
  const auto doc = ReadScene(assetsDir, scene);
  const auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) return {};
  for (const auto& o : *objects) {
    if (!o.is_object()) continue;
    const auto p = o.find("prefab");
    if (p == o.end() || !p->is_string()) continue;
    const auto name = p->get<std::string>();
    // Tests for a leading match only. The first top-level object in file order wins, and nested
    // objects are not searched.
    if (name.rfind(prefix, 0) == 0) return name;
  }
  return {};
}
