#include <gtest/gtest.h>

#include "core/LayerMask.h"
#include "vocab/Layers.h"
#include "physics/PhysicsSettings.h"

namespace {
// The game's code names layers by number and by name; the project settings file must agree.
TEST(ProjectPhysicsSettings, NameEveryLayerTheGameUses) {
  PhysicsSettings s = PhysicsSettings::LoadFile(PhysicsSettings::DefaultPath());
  s.ApplyLayerNames();
  for (const Layers::Named& l : Layers::All()) {
    EXPECT_EQ(LayerMask::NameToLayer(l.name), l.layer) << l.name;
  }
  EXPECT_EQ(s.gravity, (Vector2{0, -9.81f}));
  EXPECT_TRUE(s.queriesHitTriggers);
  EXPECT_NE(s.FindMaterial("NoFriction"), nullptr);
}
}  // namespace
