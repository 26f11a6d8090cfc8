/*
 * Checks how hit points, death and breakable blocks behave, from bare components up to a physics
 * scene. The first tests strike a CountingTarget directly, without running frames, and count its
 * deaths. The obstacle tests load a floor and a Block from JSON text, strike the block through
 * OnBeHit, then look at its collider, body, visible child and effect. The push test combines both
 * parts: it may break the block first, then lets ShoveBlock drive a hero into it and measures the
 * distance.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "core/FieldVisitor.h"
#include "physics/BoxCollider2D.h"
#include "render/ParticleSystem.h"
#include "world/base/BaseEnemy.h"
#include "world/base/BaseGameObject.h"
#include "world/base/BaseObstacle.h"

namespace {

// Counts its deaths.
class CountingTarget : public BaseGameObject {
 public:
  int deaths = 0;

 protected:
  // Counts instead of setting a flag, so that dying twice shows up as 2.
  void OnDead() override { ++deaths; }
};

TEST_F(WorldTest, HitPointsOneStruckTwiceInOneFrameDiesOnce) {
  GameObject* g = GameObject::Create("Target");
  auto* target = g->AddComponent<CountingTarget>();
  target->Hp = 1;
  IAttack& hit = *target;
  // The first blow takes Hp from 1 to 0 and kills; the second must leave it at 0, not -1.
  hit.OnBeHit(1, {1, 0});
  hit.OnBeHit(1, {1, 0});
  EXPECT_TRUE(target->hasDead());
  EXPECT_EQ(target->deaths, 1);
  EXPECT_EQ(target->Hp, 0) << "the second blow finds it dead and takes nothing";
}

TEST_F(WorldTest, HitPointsCountDownToDeathAndAStrongBlowKillsAtOnce) {
  struct Case {
    int hp;
    std::vector<int> blows;
    // A running total, not deaths per blow: {1, 1, 1} means the first blow killed and the later
    // two added nothing. Its size limits a case to three blows.
    int deathsAfterEach[3];
  };
  // In the last row a blow of 0 leaves 2 hit points, then the next two bring them to 1 and 0, so
  // death comes with the third blow.
  const Case cases[] = {
      {3, {1, 1, 1}, {0, 0, 1}},
      {3, {10, 1, 1}, {1, 1, 1}},  // the boss's leap passes 10
      {2, {0, 1, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create("Target");
    auto* target = g->AddComponent<CountingTarget>();
    target->Hp = c.hp;
    for (size_t i = 0; i < c.blows.size(); ++i) {
      target->OnBeHit(c.blows[i], {0, 0});
      EXPECT_EQ(target->deaths, c.deathsAfterEach[i]) << "hp " << c.hp << " blow " << i;
    }
    // Each case has died by now, so head and leg hits must not add a second death.
    target->OnHeadHit();
    target->OnLegHit();
    EXPECT_EQ(target->deaths, 1);
  }
}

TEST_F(WorldTest, BaseObjectsComeFromSceneData) {
  ASSERT_TRUE(Load(R"({"name": "Stone", "components": [{"type": "BaseGameObject", "Hp": 4, "Atk": 2,
                        "AtkSpeed": 1.5, "MyTag": "Stone"}, {"type": "BaseEnemy"}]})"));
  auto* stone = Get<BaseGameObject>("/Stone");
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->Hp, 4);
  EXPECT_EQ(stone->Atk, 2);
  EXPECT_FLOAT_EQ(stone->AtkSpeed, 1.5f);
  // The tag is written as a name in the scene data and arrives as the enum value.
  EXPECT_EQ(stone->MyTag, TAG::Stone);
  EXPECT_NE(Get<BaseEnemy>("/Stone"), nullptr);
}

// A block on the ground: its body, its collider, its visible part and its break effect.
std::string Block(bool canPush, bool canBreak, float x = 2.0f) {
  // The 1×1 box is centred at y 0.5, so its bottom lies at y 0. The object fields name children by
  // relative path. The reward borrows "Look" as its gift, which lets a test check that the
  // reference resolves without another object.
  return R"({"name": "Block", "tag": "Item", "layer": "Obstacle", "position": )" + WorldTest::At(x, 0.5f) +
         R"(, "components": [
      {"type": "Rigidbody2D", "mass": 1, "freezeRotation": true},
      {"type": "BoxCollider2D", "size": [1, 1], "friction": 0.2},
      {"type": "BaseObstacle", "_objPlatform": "Look", "_fxBreak": "Fx", "_canPush": )" +
         (canPush ? "true" : "false") + R"(, "_canBreak": )" + (canBreak ? "true" : "false") + R"(,
       "_listRewards": [{"PrfGift": "Look", "Quantity": 3, "HasForce": true}]}],
    "children": [{"name": "Look"},
                 {"name": "Fx", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
}

TEST_F(WorldTest, ObstacleWithoutBreakSurvivesEverySwordHit) {
  ASSERT_TRUE(Load(WorldTest::Ground("Floor", 0, -0.5f, 20, 1) + "," + Block(true, false)));
  auto* block = Get<BaseObstacle>("/Block");
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 10; ++i) block->OnBeHit(1, {1, 0});
  Frames(5);
  EXPECT_TRUE(Get<BoxCollider2D>("/Block")->enabled());
  EXPECT_TRUE(Find("/Block/Look")->activeSelf());
  EXPECT_FALSE(Get<ParticleSystem>("/Block/Fx")->isPlaying());
  // The body stays dynamic because this block can be pushed and was not broken.
  EXPECT_FALSE(Get<Rigidbody2D>("/Block")->isKinematic());
  ASSERT_EQ(block->listRewards().size(), 1u);
  EXPECT_EQ(block->listRewards()[0].Quantity, 3);
  EXPECT_TRUE(block->listRewards()[0].HasForce);
  EXPECT_EQ(block->listRewards()[0].PrfGift.get(), Find("/Block/Look"));
}

TEST_F(WorldTest, ObstacleBrokenBySwordLosesColliderAndLookButStays) {
  ASSERT_TRUE(Load(WorldTest::Ground("Floor", 0, -0.5f, 20, 1) + "," + Block(true, true)));
  auto* block = Get<BaseObstacle>("/Block");
  block->OnBeHit(1, {1, 0});
  EXPECT_FALSE(Get<BoxCollider2D>("/Block")->enabled());
  // With its collider off, a dynamic body would fall through the floor; being kinematic holds it
  // in place.
  EXPECT_TRUE(Get<Rigidbody2D>("/Block")->isKinematic());
  EXPECT_FALSE(Find("/Block/Look")->activeSelf());
  EXPECT_TRUE(Get<ParticleSystem>("/Block/Fx")->isPlaying());
  EXPECT_NE(Find("/Block"), nullptr);
  // Struck again: the same steps, nothing new.
  block->OnBeHit(1, {1, 0});
  Frames(3);
  EXPECT_NE(Find("/Block"), nullptr);
  EXPECT_TRUE(Get<Rigidbody2D>("/Block")->isKinematic());
}

// The stand-in hero walks into the block from the left for 1.5 s; how far the block went.
float ShoveBlock(WorldTest& t, Rigidbody2D& hero) {
  const float before = GameObject::Find("/Block")->transform().position().x;
  for (int i = 0; i < 90; ++i) {
    // Set again before each step, because contact with the block would slow the hero. The vertical
    // part is kept, so gravity still acts.
    hero.SetVelocity({3.0f, hero.velocity().y});
    t.Step();
  }
  return GameObject::Find("/Block")->transform().position().x - before;
}

TEST_F(WorldTest, PushableBlockMovesWhenShovedAndAFixedOneDoesNot) {
  struct Case {
    bool canPush;
    bool breakFirst;
    bool moves;
    const char* what;
  };
  // Breaking wins over `_canPush`: the first and third rows differ just in that, and only the
  // first one moves.
  const Case cases[] = {
      {true, false, true, "pushable"},
      {false, false, false, "not pushable: kinematic from its first frame"},
      {true, true, false, "pushable but broken: kinematic"},
      {false, true, false, "not pushable and broken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Load(WorldTest::Ground("Floor", 0, -0.5f, 40, 1) + "," + Block(c.canPush, true) + "," +
                     WorldTest::Player(0.5f, 0.0f)));
    Frames(10);
    // Fetched anew for each case, since it belongs to the scene just loaded.
    auto* body = Get<Rigidbody2D>("/Block");
    EXPECT_EQ(body->isKinematic(), !c.canPush);
    if (c.breakFirst) {
      Get<BaseObstacle>("/Block")->OnBeHit(1, {1, 0});
      EXPECT_TRUE(body->isKinematic());
      // The broken block has no collider: nothing to push, so the hero runs through it.
    }
    const float moved = ShoveBlock(*this, *Get<Rigidbody2D>("/Hero"));
    if (c.moves) {
      // At 3 units per second for 1.5 s the hero could cover 4.5 units at most. It starts at x 0.5
      // and the block's near face is at 1.5, so a push of more than 1 leaves a wide margin.
      EXPECT_GT(moved, 1.0f);
    } else {
      EXPECT_NEAR(moved, 0.0f, 1e-4f);
    }
  }
}

}  // namespace
