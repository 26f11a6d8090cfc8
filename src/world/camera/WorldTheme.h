#pragma once
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"

class Scene;

// The look of a level's world (meadow, desert, snow, cave), placed once per level through the
// world's prefab ({"prefab": "worlds/Desert"}). On its first frame it dresses the scene:
// - every sprite of a ground piece (an object tagged "Ground" and its children) named N is
//   swapped for N + `groundSuffix` when the sprite library has one (block_grass_desert);
// - every backdrop sprite (order in layer at most `kBackdropOrder`: sun, clouds, hills, trees)
//   named N takes the world's own scenery N + `groundSuffix` when the library has it (a cactus
//   for a tree in the desert), and is otherwise multiplied by `backdropTint`;
// - the main camera clears to `sky`;
// - the sound manager learns the world, for its in-game tune (every level has a world, so the
//   next level's theme replaces it).
// Only the looks change: bodies, colliders and the replays stay as they are.
//
// Scene fields: "world" (its name), "groundSuffix", "backdropTint", "sky".
class WorldTheme : public Component {
  COMPONENT(WorldTheme)

 public:
  static constexpr int kBackdropOrder = -50;

  const std::string& world() const { return _world; }
  // Dresses `scene` now (Start does it on the first frame); returns the sprites changed.
  int Apply(Scene& scene) const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  std::string _world;
  std::string _groundSuffix;
  Color _backdropTint = Color::white();
  Color _sky = Color::FromRGBA(0x8FD3F4FF);
};
