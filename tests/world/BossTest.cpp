#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/Random.h"
#include "render/ShapeRenderer.h"
#include "world/base/IAttack.h"
#include "world/boss/MutantBossCtrl.h"

// The mutant boss with a stand-in hero (a kinematic "Player" box counting its hits), driven by
// the seeded random source.
namespace {

using BossState = MutantBossCtrl::State;

class HeroHits : public Component, public IAttack {
 public:
  void OnBeHit(int dame, Vector2 direct) override {
    damage.push_back(dame);
    lastDirect = direct;
  }
  void OnHeadHit() override {}
  void OnLegHit() override {}
  std::vector<int> damage;
  Vector2 lastDirect;
};

class Boss : public WorldTest {
 public:
  Boss() { Random::InitState(11); }

  // The boss at 0 on a floor, the stand-in hero at (x, y), held in place.
  bool Arena(float heroX, float heroY = 0.0f) {
    if (!Load(Ground("Floor", 0, -0.5f, 60, 1) + "," + Placed("BossReward", 0, 0) + "," +
              Placed("MutantBoss", 0, 0, R"({"": {"MutantBossCtrl": {"_collect": "/BossReward"}}})") + "," +
              Player(heroX, heroY, 0)))
      return false;
    Find("/Hero")->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    hits = Find("/Hero")->AddComponent<HeroHits>();
    boss = Get<MutantBossCtrl>("/MutantBoss");
    return boss != nullptr;
  }
  // Frames until the boss is gone (at most `seconds`), counting the reward chest's hops.
  void UntilGone(float seconds) {
    GameObject* chest = Find("/BossReward/Treasure");
    bool rising = false;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      const bool up = chest->activeInHierarchy() && chest->GetComponent<Rigidbody2D>()->velocity().y > 0.5f;
      if (up && !rising) {
        ++rewards;
        rewardAt = {chest->transform().position().x, chest->transform().position().y};
      }
      rising = up;
    }
  }
  void PutHero(float x, float y = 0.0f) { Find("/Hero")->transform().SetPosition({x, y, 0}); }
  float BossX() { return Pos("/MutantBoss").x; }
  std::string Animation() {
    TrackEntry* e = Get<SkeletonAnimation>("/MutantBoss/Skeleton")->animationState()->GetCurrent(0);
    return e ? e->animationName() : "";
  }

  MutantBossCtrl* boss = nullptr;
  HeroHits* hits = nullptr;
  int rewards = 0;
  Vector2 rewardAt;
};

TEST_F(Boss, HealthBarShrinksByATwentiethAndTheTwentiethHitKillsItOnce) {
  ASSERT_TRUE(Arena(20));
  ShapeRenderer* bar = Get<ShapeRenderer>("/MutantBoss/HpBar/Red");
  for (int i = 0; i < 10; ++i) boss->OnBeHit(1, {1, 0});
  EXPECT_NEAR(bar->size().x, 0.625f, 1e-5f);
  EXPECT_NEAR(bar->size().y, 0.133f, 1e-5f);
  EXPECT_EQ(boss->hp(), 10);
  for (int i = 0; i < 9; ++i) boss->OnBeHit(5, {1, 0});  // the damage does not matter
  EXPECT_EQ(boss->hp(), 1);
  EXPECT_NE(boss->MyState(), BossState::Dead);
  boss->OnBeHit(1, {1, 0});
  EXPECT_EQ(boss->MyState(), BossState::Dead);
  EXPECT_NEAR(bar->size().x, 0.0f, 1e-6f);
  for (int i = 0; i < 5; ++i) boss->OnBeHit(1, {1, 0});
  EXPECT_EQ(boss->hp(), 0) << "hits after death do nothing";
  Frame();
  EXPECT_EQ(Animation(), "die");
  EXPECT_FALSE(Find("/BossReward/Treasure")->activeSelf()) << "not before the death animation ends";
  UntilGone(3.0f);  // "die" lasts 1.6 s
  EXPECT_EQ(rewards, 1) << "the chest appears once, and hops";
  EXPECT_NEAR(rewardAt.x, 0.0f, 0.01f);
  EXPECT_EQ(Find("/MutantBoss"), nullptr) << "removed when its death animation ends";
}

struct ReachCase {
  float distance;  // kept between the hero and the boss, every frame
  bool hurt;
};
class BossReach : public Boss, public ::testing::WithParamInterface<ReachCase> {};

// A hero kept beyond 1.5 is never bitten nor hurt by a leap (every leap begins with it out of
// reach); one kept within is bitten.
TEST_P(BossReach, OnlyAHeroWithinReachIsHurt) {
  const ReachCase c = GetParam();
  ASSERT_TRUE(Arena(c.distance));
  int bites = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    PutHero(BossX() + c.distance);
    Frame();
    if (boss->MyState() == BossState::Attack && boss->attacking()) ++bites;
  }
  if (c.hurt) {
    ASSERT_FALSE(hits->damage.empty());
    for (int d : hits->damage) EXPECT_EQ(d, 1) << "bites only";
    EXPECT_EQ(hits->lastDirect.x, 1.0f);
    EXPECT_GT(bites, 0);
  } else {
    EXPECT_TRUE(hits->damage.empty()) << hits->damage.size() << " hits";
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, BossReach,
                         ::testing::Values(ReachCase{1.6f, false}, ReachCase{1.4f, true}, ReachCase{-1.2f, true}),
                         [](const auto& info) {
                           return std::string(info.param.distance < 0 ? "Left" : "Right") +
                                  std::to_string(static_cast<int>(std::fabs(info.param.distance) * 10));
                         });

struct LeapCase {
  float heroX, heroY;
  bool hurt;
};
class BossLeap : public Boss, public ::testing::WithParamInterface<LeapCase> {};

TEST_P(BossLeap, LandingHurtsOnlyAHeroWithinReachAtTheStartAndLevelAtTheEnd) {
  const LeapCase c = GetParam();
  ASSERT_TRUE(Arena(c.heroX, c.heroY));
  boss->SetMyState(BossState::Skill);
  Frame();
  EXPECT_TRUE(boss->attacking());
  EXPECT_EQ(Animation(), "skill");
  Seconds(1.2f);
  EXPECT_TRUE(hits->damage.empty()) << "nothing before landing";
  Seconds(0.15f);
  EXPECT_NEAR(BossX(), c.heroX - 1.0f, 0.01f) << "lands one short of the hero";
  EXPECT_FALSE(boss->attacking());
  if (c.hurt) {
    ASSERT_EQ(hits->damage.size(), 1u);
    EXPECT_EQ(hits->damage[0], 10);
  } else {
    EXPECT_TRUE(hits->damage.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BossLeap,
                         ::testing::Values(LeapCase{1.2f, 0.0f, true},    // within reach, level
                                           LeapCase{1.2f, 0.9f, true},    // within 1 of its height
                                           LeapCase{1.2f, 1.0f, false},   // 1 above the landing spot
                                           LeapCase{2.0f, 0.0f, false}),  // out of reach when it began
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Two runs from the same seed: with the hero far, the walk timer chooses the leap; with the hero
// stepping within 1.5 on that very frame, the boss attacks instead.
TEST_F(Boss, WalkingAtAHeroWithinReachAttacksEvenWhenTheTimerChoseTheLeap) {
  int tested = 0;
  for (unsigned seed = 1; seed <= 12 && tested < 2; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<BossState> after;
    for (bool heroNear : {false, true}) {
      Random::InitState(seed);
      ASSERT_TRUE(Arena(30));
      boss->SetMyState(BossState::Move);
      while (boss->walkTime() + 1.5f / 60.0f < boss->walkPeriod()) {
        PutHero(BossX() + 30);
        Frame();
      }
      PutHero(BossX() + (heroNear ? 1.0f : 30.0f));
      Frame();
      after.push_back(boss->MyState());
    }
    if (after[0] != BossState::Skill) continue;  // this seed's timer chose to idle
    EXPECT_EQ(after[1], BossState::Attack);
    ++tested;
  }
  EXPECT_GE(tested, 1) << "no seed chose the leap";
}

TEST_F(Boss, FirstStunLastsThreeToSevenSecondsLaterOnesTwoToFive) {
  int stuns = 0;
  for (unsigned seed : {3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    ASSERT_TRUE(Arena(30));
    std::vector<float> spans;
    int frames = 0;
    for (int i = 0; i < 60 * 150; ++i) {
      PutHero(BossX() + 30);  // never near: no bites, no harm
      Frame();
      if (boss->MyState() == BossState::Stunt) {
        ++frames;
      } else if (frames > 0) {
        spans.push_back(frames / 60.0f);
        frames = 0;
      }
    }
    // A stun that ends by drawing Stunt again is not possible (it leads to Idle or Move).
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_GE(spans[i], (i == 0 ? 3.0f : 2.0f) - 0.05f) << i;
      EXPECT_LE(spans[i], (i == 0 ? 7.0f : 5.0f) + 0.05f) << i;
    }
    stuns += static_cast<int>(spans.size());
  }
  EXPECT_GE(stuns, 4);
}

TEST_F(Boss, DyingDuringItsLeapRunsTheDeathSequenceOnceAndTheLandingChangesNothing) {
  ASSERT_TRUE(Arena(1.2f));
  boss->SetMyState(BossState::Skill);
  Seconds(0.5f);
  ASSERT_TRUE(boss->attacking());
  const float xAtDeath = BossX();
  for (int i = 0; i < 20; ++i) boss->OnBeHit(1, {1, 0});
  EXPECT_EQ(boss->MyState(), BossState::Dead);
  for (int i = 0; i < 90; ++i) {  // past the 1.3 s the leap would have taken
    Frame();
    if (!Find("/MutantBoss")) break;
    ASSERT_EQ(boss->MyState(), BossState::Dead) << "frame " << i;
    ASSERT_EQ(Animation(), "die") << "frame " << i;
  }
  UntilGone(2.0f);
  EXPECT_EQ(rewards, 1);
  EXPECT_NEAR(rewardAt.x, xAtDeath, 0.01f) << "stopped where it died";
  EXPECT_EQ(Find("/MutantBoss"), nullptr);
  EXPECT_TRUE(hits->damage.empty()) << "a dead boss's landing hurts nobody";
}

TEST_F(Boss, StrikesAreAcceptedWhileStunnedBitingOrLeaping) {
  ASSERT_TRUE(Arena(1.2f));
  for (BossState s : {BossState::Stunt, BossState::Skill, BossState::Attack}) {
    boss->SetMyState(s);
    Frames(3);
    const int before = boss->hp();
    boss->OnBeHit(1, {1, 0});
    EXPECT_EQ(boss->hp(), before - 1);
  }
}

}  // namespace
