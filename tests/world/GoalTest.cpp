/*
 * Checks the level's goals, namely the exit door, the coins and the check point, in small scenes
 * written as JSON. Helper functions build the door and the coin with their child objects, and the
 * component's fields refer to those children by name, so both places must agree. The tests then
 * let frames pass and read flags, colliders and effects back by path.
 */
#include <string>

#include "WorldFixture.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "world/goals/CheckPointCtrl.h"
#include "world/goals/CoinCollect.h"
#include "world/mechanisms/DoorTargetCtrl.h"

namespace {

// ---- the exit door ----

std::string Door(bool open) {
  // The look is that of a closed door whatever `open` says, with Mask on and Portal off; only the
  // HasOpen flag differs. FxOpen does not play on its own, so when it plays, the opening started
  // it.
  return R"({"name": "Door", "tag": "Finish", "position": [0, 0],
    "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2], "offset": [0, 1]},
                   {"type": "DoorTargetCtrl", "HasOpen": )" +
         std::string(open ? "true" : "false") + R"(, "_maskDoor": "Mask", "_fxOpen": "FxOpen", "_fxDoor": "Portal"}],
    "children": [{"name": "Mask"}, {"name": "Portal", "active": false},
                 {"name": "FxOpen", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
}

TEST_F(WorldTest, ClosedDoorCountsAsOpenFromTheCallAndLooksOpenHalfASecondLater) {
  ASSERT_TRUE(Load(Door(false)));
  auto* door = Get<DoorTargetCtrl>("/Door");
  EXPECT_EQ(DoorTargetCtrl::Instance(), door);
  EXPECT_FALSE(door->HasOpen);
  door->OnOpenDoor();
  EXPECT_TRUE(door->HasOpen);
  EXPECT_TRUE(Get<ParticleSystem>("/Door/FxOpen")->isPlaying());
  // 0.4 s is still short of the half second and the 0.15 s further down leads to 0.55 s, so the
  // change of looks is pinned between the two.
  Seconds(0.4f);
  EXPECT_TRUE(Find("/Door/Mask")->activeSelf());
  EXPECT_FALSE(Find("/Door/Portal")->activeSelf());
  Seconds(0.15f);
  EXPECT_FALSE(Find("/Door/Mask")->activeSelf());
  EXPECT_TRUE(Find("/Door/Portal")->activeSelf());
  EXPECT_TRUE(door->HasOpen);
}

TEST_F(WorldTest, DoorInstanceIsTheCurrentLevelsDoor) {
  ASSERT_TRUE(Load(Door(true)));
  EXPECT_TRUE(DoorTargetCtrl::Instance()->HasOpen);
  // Loading another level removes the first, and the static instance has to go with it or it would
  // point at a destroyed door.
  ASSERT_TRUE(Load(Ground("Floor", 0, 0, 1, 1)));
  EXPECT_EQ(DoorTargetCtrl::Instance(), nullptr) << "a level without a door has none";
}

// ---- coins ----

std::string Coin(float x, float y) {
  // Fx does not play on awake, so a playing sparkle means that the coin was collected.
  return R"({"name": "Coin", "tag": "Item", "position": )" + WorldTest::At(x, y) + R"(,
    "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3},
                   {"type": "CoinCollect", "_fxCollect": "Fx"}],
    "children": [{"name": "Fx", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
}

TEST_F(WorldTest, CoinFliesToOneUnitAboveTheMovingHeroAndIsCollected) {
  ASSERT_TRUE(Load(Player(0, 0, 0.0f) + "," + Coin(0.4f, 0.3f)));
  // Gives the contact time to begin and the coin time to react to it.
  Frames(3);
  auto* coin = Get<CoinCollect>("/Coin");
  ASSERT_TRUE(coin->hasMoveToTarget());
  EXPECT_EQ(coin->target(), &Find("/Hero")->transform());
  // Switched off as soon as the coin is caught, so no further contact can begin while it flies.
  EXPECT_FALSE(Find("/Coin")->GetComponent<Collider2D>()->enabled());
  // The hero jumps and runs; the coin follows.
  auto* hero = Get<Rigidbody2D>("/Hero");
  hero->SetVelocity({2.0f, 3.0f});
  Vector3 lastCoin;
  Vector3 lastHero;
  int frames = 0;
  // Both positions are taken before the frame runs, so after the loop they show the last moment
  // before the coin was collected. The limit of 300 frames ends a chase that never succeeds.
  while (Find("/Coin")->activeSelf() && frames < 300) {
    lastCoin = Pos("/Coin");
    lastHero = Pos("/Hero");
    Frame();
    ++frames;
  }
  ASSERT_FALSE(Find("/Coin")->activeSelf()) << "collected";
  // Rules out a coin that jumps straight to the hero.
  EXPECT_GT(frames, 5);
  EXPECT_NEAR(lastCoin.x, lastHero.x, 0.15f);
  EXPECT_NEAR(lastCoin.y, lastHero.y + 1.0f, 0.15f);
  // Looked up at the root because the coin is inactive by now, and a child left under it would be
  // inactive with it.
  GameObject* fx = Find("/Fx");
  ASSERT_NE(fx, nullptr) << "the sparkle is left at the scene root";
  EXPECT_TRUE(fx->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(WorldTest, CoinStartingAtItsTargetIsCollectedWithoutMoving) {
  // The target lies at 1.0, one above the hero at 0, so the coin at 1.05 starts only 0.05 away and
  // is collected where it is.
  ASSERT_TRUE(Load(Player(0, 0, 0.0f) + "," + Coin(0.0f, 1.05f)));
  Frames(3);
  EXPECT_FALSE(Find("/Coin")->activeSelf());
  EXPECT_FLOAT_EQ(Pos("/Coin").y, 1.05f);
}

TEST_F(WorldTest, CoinIgnoresAnythingButTheHero) {
  // The box lies right on the coin and has no gravity, so the overlap lasts; what it lacks is the
  // Player tag.
  ASSERT_TRUE(Load(R"({"name": "Box", "position": [0, 0], "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                        {"type": "BoxCollider2D"}]},)" +
                   Coin(0, 0)));
  Frames(5);
  EXPECT_FALSE(Get<CoinCollect>("/Coin")->hasMoveToTarget());
  EXPECT_TRUE(Find("/Coin")->activeSelf());
}

// ---- check points ----

TEST_F(WorldTest, CheckPointReactsOnceToTheHero) {
  ASSERT_TRUE(Load(Player(0, 0, 0.0f) + "," + R"({"name": "CheckPoint", "tag": "CheckPoint", "position": [3, 0],
    "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.6, 2], "offset": [0, 1]},
                   {"type": "CheckPointCtrl", "_fxRegenarate": "Fx", "_flag": "Flag"}],
    "children": [{"name": "Flag", "components": [{"type": "SpriteRenderer", "sprite": "checkpoint_off"}]},
                 {"name": "Fx", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})"));
  auto* check = Get<CheckPointCtrl>("/CheckPoint");
  // In one second the hero runs from 0 to 5, right through the check point at 3.
  Get<Rigidbody2D>("/Hero")->SetVelocity({5.0f, 0.0f});
  Seconds(1.0f);
  EXPECT_TRUE(check->hasCheck());
  EXPECT_FALSE(check->enabled());
  EXPECT_FALSE(Find("/CheckPoint")->GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(Get<SpriteRenderer>("/CheckPoint/Flag")->sprite(), "checkpoint_on");
  auto* fx = Get<ParticleSystem>("/CheckPoint/Fx");
  EXPECT_TRUE(fx->isPlaying());

  // Reached a second time (its collider turned back on): nothing more.
  fx->Stop(true);
  auto* hero = Get<Rigidbody2D>("/Hero");
  hero->SetVelocity(Vector2::zero());
  hero->SetPosition({3.0f, 0.0f});
  // The check point switched its collider off when first reached, so it must come back on by hand
  // for a second contact. Had it reacted again, the collider would be off at the end.
  Find("/CheckPoint")->GetComponent<Collider2D>()->SetEnabled(true);
  Frames(3);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(Find("/CheckPoint")->GetComponent<Collider2D>()->enabled());
}

}  // namespace
