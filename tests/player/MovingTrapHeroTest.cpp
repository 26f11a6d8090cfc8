#include <gtest/gtest.h>

#include "PlacedPrefab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "core/Transform.h"
#include "render/ParticleSystem.h"
#include "world/traps/FallTrapCtrl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string Level(const std::string& pieces, float startX) {
  return HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + HeroWorld::Box("Floor", 0, -0.5f, 60, 1) + "," +
         HeroWorld::Start(startX, 0.2f) + "," + pieces + "," + HeroWorld::Hero();
}

bool Dead(const StickmanCtrl& hero) { return hero.MyState() == State::Finish || hero.MyState() == State::Dead; }

// The launcher on a wall, the hero walking in from 6 units away; the arrow must throw it back.
struct LauncherCase {
  const char* name;
  float wallX;    // the wall's face
  bool mirrored;  // shooting left
  KeyCode walk;   // towards the launcher
};

TEST(MovingTrapHero, TheLaunchersArrowShovesTheHeroAwayFromTheWall) {
  const LauncherCase cases[] = {
      {"wall on the left, shooting right", 0.0f, false, KeyCode::A},
      {"wall on the right, shooting left", 12.0f, true, KeyCode::D},
  };
  for (const LauncherCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeroWorld w;
    const float away = c.mirrored ? -1.0f : 1.0f;  // from the wall into the room
    const std::string wall = HeroWorld::Box("Wall", c.wallX - away * 0.5f, 2, 1, 4);
    const std::string launcher = PlacedPrefab("ArrowLauncher", c.wallX, 0,
                                              c.mirrored ? R"("rotation": [0, 180, 0])" : "");
    ASSERT_TRUE(w.Load(Level(wall + "," + launcher, 6)));
    ASSERT_TRUE(w.Settle());
    float nearest = std::fabs(w.position().x - c.wallX);
    bool pushed = false;
    float pushedSpeed = 0.0f;
    w.Key(c.walk, true);
    for (int i = 0; i < 3 * 60; ++i) {
      if (i == 30) w.Key(c.walk, false);
      w.Frame();
      nearest = std::min(nearest, std::fabs(w.position().x - c.wallX));
      if (!pushed && w.hero().MyState() == State::Push) {
        pushed = true;
        w.Frame();  // the shove acts in the next physics step
        pushedSpeed = w.velocity().x * away;
      }
      ASSERT_FALSE(Dead(w.hero()));
    }
    EXPECT_TRUE(pushed) << "the arrow met the hero";
    EXPECT_GT(pushedSpeed, 5.0f) << "thrown away from the wall";
    EXPECT_GT(nearest, 0.8f) << "before it reached the launcher";
    EXPECT_GT(std::fabs(w.position().x - c.wallX), nearest + 1.5f);
  }
}

// The crusher drops on the hero standing under it: the hero dies, the crusher blasts and lies
// 2 to 5 s like after any landing. The dead hero holds it up until it respawns (2 s later)
// elsewhere; then the crusher drops onto the floor, which is another landing: it blasts again
// and rises 2 to 5 s after that one, back to its rest height in 1 s, and later falls again.
TEST(MovingTrapHero, ACrusherLandingOnTheHeroKillsItAndLiesLikeAfterAnyLanding) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level(PlacedPrefab("Crusher", 0, 5.5f), 0)));
  GameObject* block = GameObject::Find("/Crusher/Block");
  ASSERT_NE(block, nullptr);
  auto* trap = block->GetComponent<FallTrapCtrl>();
  auto* skeleton = block->GetComponent<SkeletonAnimation>();
  auto* fx = GameObject::Find("/Crusher/Block/FxNuke")->GetComponent<ParticleSystem>();
  auto height = [block] { return block->transform().localPosition().y; };
  ASSERT_TRUE(w.Settle());
  ASSERT_FALSE(Dead(w.hero()));

  int frames = 0;
  while (!fx->isPlaying() && frames < 6 * 60) {
    w.Frame();
    ++frames;
  }
  ASSERT_TRUE(fx->isPlaying()) << "it landed";
  EXPECT_TRUE(Dead(w.hero())) << "its spikes met the hero";
  const float floorHeight = -5.5f + 1.45f;
  EXPECT_GT(height(), floorHeight + 1.4f) << "on the hero's head, not the floor";
  EXPECT_EQ(skeleton->animationName(), FallTrapCtrl::kStand);
  fx->Stop(true);
  // The hero comes back away from the crusher.
  GameObject::Find("/Start")->transform().SetPosition({-6, 0.2f, 0});

  int sinceFirst = 0;
  int sinceLast = 0;
  int landings = 1;
  float lying = height();
  while (!trap->isRising() && sinceFirst < 10 * 60) {
    lying = height();
    w.Frame();
    ++sinceFirst;
    ++sinceLast;
    if (fx->isPlaying()) {
      ++landings;
      sinceLast = 0;
      fx->Stop(true);
    }
  }
  ASSERT_TRUE(trap->isRising());
  EXPECT_GE(sinceFirst * kFrame, FallTrapCtrl::kMinWait - kFrame) << "lay on the hero at least 2 s";
  EXPECT_LE(landings, 2);
  if (landings == 2) {
    EXPECT_NEAR(lying, floorHeight, 0.05f) << "then on the floor";
  }
  EXPECT_GE(sinceLast * kFrame, FallTrapCtrl::kMinWait - kFrame);
  EXPECT_LE(sinceLast * kFrame, FallTrapCtrl::kMaxWait + 2 * kFrame);

  w.Seconds(FallTrapCtrl::kRiseSeconds + kFrame);
  EXPECT_FALSE(trap->isRising());
  EXPECT_NEAR(height(), 0.0f, 1e-4f);
  EXPECT_FALSE(Dead(w.hero())) << "respawned";
  EXPECT_NEAR(w.position().x, -6.0f, 0.2f);

  bool attacked = false;
  for (int i = 0; i < 6 * 60 && !attacked; ++i) {
    w.Frame();
    attacked = skeleton->animationName() == FallTrapCtrl::kAttack;
  }
  EXPECT_TRUE(attacked) << "and it falls again";
}

}  // namespace
