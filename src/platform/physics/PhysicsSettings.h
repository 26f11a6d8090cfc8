#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Vector2.h"
#include "physics/PhysicsMaterial2D.h"

// Whether `layer` (0..31) is in the layer mask `mask` (bit n for layer n).
inline bool LayerInMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

// The project's physics settings, read from one file (assets/config/physics.json):
//   {"gravity": [0, -9.81],
//    "layers": {"8": "Ground", ...}            names given to LayerMask
//    "ignore": [["Player", "Coin"], ...]        layer pairs (names or numbers) that never collide
//    "queriesHitTriggers": true, "queriesStartInColliders": true, "autoSyncTransforms": false,
//    "velocityIterations": 8, "positionIterations": 3,
//    "materials": {"Hero": {"friction": 0, "bounciness": 0}, ...}}
// Every key is optional. A bad entry is logged with the file name and skipped.
class PhysicsSettings {
 public:
  PhysicsSettings();

  Vector2 gravity{0.0f, -9.81f};
  // Whether overlap and ray queries report trigger colliders.
  bool queriesHitTriggers = true;
  // Whether a ray that starts inside a collider reports it (at the origin, fraction 0).
  bool queriesStartInColliders = true;
  // Whether every query first moves bodies to their transforms (off: only each physics step does).
  bool autoSyncTransforms = false;
  int velocityIterations = 8;
  int positionIterations = 3;

  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // The layers that `layer` collides with, as a mask.
  uint32_t CollisionMask(int layer) const;

  // A project material by name, shared by every collider that names it; null when unknown.
  std::shared_ptr<PhysicsMaterial2D> FindMaterial(const std::string& name) const;
  void AddMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  // Layer names the file gives (layer, name).
  const std::vector<std::pair<int, std::string>>& layerNames() const { return _layerNames; }
  // Gives the file's layer names to LayerMask (scene files name layers, so call this before loading).
  void ApplyLayerNames() const;

  static PhysicsSettings FromText(const std::string& text, const std::string& source);
  // Defaults, logged, when the file is missing or unreadable.
  static PhysicsSettings LoadFile(const std::string& path);
  // <assets>/config/physics.json
  static std::string DefaultPath();

 private:
  std::array<uint32_t, 32> _matrix{};
  std::vector<std::pair<int, std::string>> _layerNames;
  std::map<std::string, std::shared_ptr<PhysicsMaterial2D>> _materials;
};
