/*
 * Plays a crate with a fuse in a small scene and checks when it breaks. Tnt() builds the crate's
 * JSON, while Broken() and Tint() read its state back through fixed paths under /TNT, so a scene
 * holding the crate must be loaded before either is called. A hit lights the fuse, which tints the
 * picture in turns and ends in a blast after about four and a half seconds; the hero's touch
 * breaks the crate at once.
 */
#include <string>

#include "WorldFixture.h"
#include "physics/BoxCollider2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "world/traps/TNTCtrl.h"

namespace {

// A crate on the ground: "Crate" is its picture, "Fx" its blast.
std::string Tnt(bool canBreak) {
  return R"({"name": "TNT", "tag": "TNT", "layer": "Obstacle", "position": [0, 0.5],
    "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]},
                   {"type": "TNTCtrl", "_objPlatform": "Crate", "_fxBreak": "Fx", "_canBreak": )" +
         std::string(canBreak ? "true" : "false") + R"(}],
    "children": [{"name": "Crate", "components": [{"type": "SpriteRenderer", "sprite": "crate_wood"}]},
                 {"name": "Fx", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
}

bool Broken() {
  // Both must hold: the crate's root stays in the scene, so the break is read from the disabled
  // collider and the hidden picture.
  return !WorldTest::Get<BoxCollider2D>("/TNT")->enabled() && !WorldTest::Find("/TNT/Crate")->activeSelf();
}

Color Tint() { return WorldTest::Get<SpriteRenderer>("/TNT/Crate")->color(); }

TEST_F(WorldTest, TntFuseBlinksAndBreaksTheCrateAfterFourAndAHalfSeconds) {
  for (bool canBreak : {true, false}) {
    SCOPED_TRACE(canBreak ? "breakable" : "not breakable: a hit still lights it");
    ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Tnt(canBreak)));
    auto* tnt = Get<TNTCtrl>("/TNT");
    EXPECT_TRUE(Get<Rigidbody2D>("/TNT")->isKinematic()) << "a crate the hero may not push";
    tnt->OnBeHit(1, {1, 0});
    EXPECT_TRUE(tnt->hasAttack());
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
    Seconds(0.4f);
    EXPECT_EQ(Tint(), Color(1, 0.5f, 0.5f, 1));
    Seconds(0.3f);
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
    // A second blow within the fuse does not restart it.
    tnt->OnBeHit(1, {1, 0});
    // Had the blow at 0.7 s restarted the fuse, it would end near 5.2 s and the crate would still
    // stand at 4.65 s.
    Seconds(3.6f);  // 4.3 s after the first hit
    EXPECT_FALSE(Broken());
    Seconds(0.35f);  // 4.65 s
    EXPECT_TRUE(Broken());
    EXPECT_TRUE(Get<Rigidbody2D>("/TNT")->isKinematic());
    EXPECT_TRUE(Get<ParticleSystem>("/TNT/Fx")->isPlaying());
    EXPECT_NE(Find("/TNT"), nullptr) << "the broken crate stays in the scene";
  }
}

TEST_F(WorldTest, HeroTouchingTntBreaksItAtOnce) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Tnt(false) + "," + Player(0, 1.2f)));
  // The crate's top is at y = 1 and the hero's soles start at 1.2, so he has 0.2 to fall; 30
  // frames, half a second, bound the wait.
  for (int i = 0; i < 30 && !Broken(); ++i) Frame();
  EXPECT_TRUE(Broken());
  EXPECT_FALSE(Get<TNTCtrl>("/TNT")->hasAttack());
  EXPECT_TRUE(Get<ParticleSystem>("/TNT/Fx")->isPlaying());
}

TEST_F(WorldTest, LitTntTouchedBreaksAtOnceAndBlastsAgainWhenTheFuseEnds) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Tnt(true) + "," + Player(0, 3.0f)));
  Get<TNTCtrl>("/TNT")->OnBeHit(1, {-1, 0});
  Seconds(1.0f);
  EXPECT_TRUE(Broken()) << "the falling hero touched it";
  auto* fx = Get<ParticleSystem>("/TNT/Fx");
  // Silences the first blast, so a playing effect further down can only come from a new start.
  fx->Stop(true);
  Seconds(3.3f);  // 4.3 s after the hit
  EXPECT_FALSE(fx->isPlaying());
  Seconds(0.35f);
  EXPECT_TRUE(fx->isPlaying()) << "the fuse still ends with the break steps";
}

}  // namespace
