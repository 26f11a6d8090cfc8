#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/Random.h"
#include "widgets/InputMgr.h"
#include "player/StickmanCtrl.h"
#include "store/PlayerPrefs.h"
#include "world/base/IAttack.h"
#include "world/enemies/BatMan2Ctrl.h"
#include "world/enemies/BatmanCtrl.h"
#include "world/enemies/ButterflyCtrl.h"
#include "world/enemies/CowCtrl.h"
#include "world/enemies/EggCtrl.h"
#include "world/enemies/FishCtrl.h"
#include "world/enemies/PiglinCtrl.h"
#include "world/enemies/SpiderCtrl.h"

// The enemies with stand-ins for the hero (a "Player" box that counts the hits it takes) and
// with the real hero prefab.
namespace {

// Counts the hits the stand-in hero takes.
class HitCounter : public Component, public IAttack {
 public:
  // Adds to the count but overwrites the damage and direction, so after several bites those two
  // describe the latest one.
  void OnBeHit(int dame, Vector2 direct) override {
    ++hits;
    lastDame = dame;
    lastDirect = direct;
  }
  void OnHeadHit() override {}
  void OnLegHit() override {}
  int hits = 0;
  int lastDame = 0;
  Vector2 lastDirect;
};

// Gives each test the same random seed, emptied preferences and no input actions. All three are
// reached through static calls, so what one test left in them would otherwise show up in the next.
class Enemies : public WorldTest {
 public:
  Enemies() {
    Random::InitState(7);
    PlayerPrefs::ResetMemory();
    InputMgr::ClearActions();
  }
  // Clears the actions on the way out too, because the next test in the same program may use a
  // fixture that does not.
  ~Enemies() override { InputMgr::ClearActions(); }

  // A stand-in hero at (x, y) with gravity `g`, counting its hits.
  HitCounter* AddCounter() {
    // Has to run after Load, since it looks the hero up in the loaded scene; it gives null when
    // there is none.
    GameObject* hero = Find("/Hero");
    return hero ? hero->AddComponent<HitCounter>() : nullptr;
  }

  // A level on a 32-wide floor (its top at 0) with the real hero starting at (x, y), which
  // stands before the test goes on when `settle`.
  StickmanCtrl* Level(const std::string& objects, float x, float y, bool settle = true) {
    // The start point and the hero get the same position, and the hero's _openDoor is pointed at
    // that start, so a respawn can be checked against the x the test passed in.
    const std::string start = R"({"name": "Start", "position": )" + At(x, y) + "}";
    const std::string hero = R"({"prefab": "Hero", "position": )" + At(x, y) +
                             R"(, "override": {"": {"StickmanCtrl": {"_openDoor": "/Start"}}}})";
    if (!Load(Placed("Ground32x2", 0, 0) + "," + objects + "," + start + "," + hero)) return nullptr;
    GameObject* player = GameObject::FindWithTag("Player");
    StickmanCtrl* ctrl = player ? player->GetComponent<StickmanCtrl>() : nullptr;
    if (!ctrl || !settle) return ctrl;
    // Waits up to 4 s for the vertical speed to die down. Frames 0 to 60 are not judged, because a
    // hero that has not begun to fall also has a speed near zero.
    for (int i = 0; i < 240; ++i) {
      Frame();
      if (i > 60 && std::abs(ctrl->rigidbody()->velocity().y) < 0.01f) return ctrl;
    }
    // The hero did not come to rest in time; the null makes the caller's ASSERT_NE end the test.
    return nullptr;
  }
};

TEST_F(Enemies, HeroLevelWithASpiderDiesOnTouchingIt) {
  // With its speed at 0 the spider stays at x = 3, so the hero has to walk into it. The later
  // check that x is above 1.5 shows that it died there and not near its start.
  StickmanCtrl* hero = Level(Placed("Spider", 3, 0, R"({"": {"SpiderCtrl": {"_speedMove": 0}}})"), 0, 0.05f);
  ASSERT_NE(hero, nullptr);
  // One call serves for the whole walk; the loop below does not repeat it.
  hero->OnControllMove(1.0f);
  // The hero's death locks it (state Finish) until it respawns at its start 2 s later.
  for (int i = 0; i < 120 && hero->MyState() != State::Finish; ++i) Frame();
  EXPECT_EQ(hero->MyState(), State::Finish);
  EXPECT_GT(Pos("/Hero").x, 1.5f);
  Seconds(2.5f);
  EXPECT_NEAR(Pos("/Hero").x, 0.0f, 0.3f) << "respawned at its start";
  EXPECT_NE(Get<SpiderCtrl>("/Spider")->MyState(), SpiderCtrl::State::Dead) << "a level touch kills only the hero";
}

TEST_F(Enemies, HeroLandingOnASpiderBouncesAndKillsIt) {
  // Passes settle = false: the hero has to drop from 2.5 onto the spider while the loop is
  // watching, and waiting for it to stand would use up the landing.
  StickmanCtrl* hero = Level(Placed("Spider", 0, 0, R"({"": {"SpiderCtrl": {"_speedMove": 0}}})"), 0, 2.5f, false);
  ASSERT_NE(hero, nullptr);
  SpiderCtrl* spider = Get<SpiderCtrl>("/Spider");
  float maxUp = -100.0f;
  for (int i = 0; i < 90; ++i) {
    Frame();
    // Only speeds after the spider's death count, so nothing before the stomp can pass for a
    // bounce. If the spider never dies, maxUp stays at -100 and the bounce check fails as well.
    if (spider && spider->MyState() == SpiderCtrl::State::Dead)
      maxUp = std::max(maxUp, hero->rigidbody()->velocity().y);
  }
  // Comes before the state is read, because the spider pointer is good only while its object
  // exists.
  ASSERT_NE(Find("/Spider"), nullptr) << "removed only 5 s after its death";
  EXPECT_EQ(spider->MyState(), SpiderCtrl::State::Dead);
  EXPECT_NE(hero->MyState(), State::Finish) << "alive";
  EXPECT_GT(maxUp, 2.0f) << "the hero bounces off";
  Seconds(5.0f);
  EXPECT_EQ(Find("/Spider"), nullptr) << "removed 5 s after its death";
}

TEST_F(Enemies, SpiderInsideAWallTurnsOncePerContact) {
  // A wall zone covering both sides of the spider: the probe stays in it through the turn.
  ASSERT_TRUE(Load(
      Ground("Floor", 0, -0.5f, 30, 1) + "," +
      R"({"name": "Wall", "layer": "EnemyWall", "position": [0, 0.5], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 1]}]},)" +
      Placed("Spider", 0, 0, R"({"": {"SpiderCtrl": {"_speedMove": 0}}})")));
  // At speed 0 the spider never leaves the zone, which spans x from -1.5 to 1.5. Turning on each
  // frame of overlap would flip it over and over during the 2 s; a single turn shows that it
  // answers the start of a contact.
  SpiderCtrl* spider = Get<SpiderCtrl>("/Spider");
  int turns = 0;
  SpiderCtrl::Direct last = spider->MoveDirect();
  for (int i = 0; i < 120; ++i) {
    Frame();
    if (spider->MoveDirect() != last) ++turns;
    last = spider->MoveDirect();
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(spider->MoveDirect(), SpiderCtrl::Direct::Left);
}

TEST_F(Enemies, SpiderWalkingIntoWallsTurnsAtEachAndPatrols) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 30, 1) + "," + Ground("WallL", -3.5f, 1, 1, 2) + "," +
                   Ground("WallR", 3.5f, 1, 1, 2) + "," + Placed("Spider", 0, 0)));
  SpiderCtrl* spider = Get<SpiderCtrl>("/Spider");
  // The walls are centred at ±3.5 and 1 wide, so their inner faces are at ±3, the limits for lo
  // and hi. In 8 s the spider covers 12: with turns after about 2.2, 6.6 and 11 that makes three,
  // and the bounds allow one more or less.
  int turns = 0;
  SpiderCtrl::Direct last = spider->MoveDirect();
  float lo = 100, hi = -100;
  for (int i = 0; i < 60 * 8; ++i) {
    Frame();
    if (spider->MoveDirect() != last) ++turns;
    last = spider->MoveDirect();
    lo = std::min(lo, Pos("/Spider").x);
    hi = std::max(hi, Pos("/Spider").x);
  }
  // 8 s at 1.5 a second between walls 6 apart (room of about 4.4 for the spider's 1.6 reach).
  EXPECT_GE(turns, 2);
  EXPECT_LE(turns, 4);
  EXPECT_GT(lo, -3.0f);
  EXPECT_LT(hi, 3.0f);
}

struct BiteCase {
  float heroX;  // the spider stands at 0, facing right
  // When false, the spider is expected to run at the hero instead.
  bool bites;
};
class SpiderBite : public Enemies, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(SpiderBite, BitesWithinReachAndRunsAtTheHeroBeyond) {
  const BiteCase c = GetParam();
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 30, 1) + "," + Player(c.heroX, 0, 0) + "," +
                   Placed("Spider", 0, 0, R"({"": {"SpiderCtrl": {"_speedMove": 1}}})")));
  // A kinematic body is not pushed by forces or contacts, so the distance under test stays as
  // loaded for the whole run.
  Find("/Hero")->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  HitCounter* counter = AddCounter();
  SpiderCtrl* spider = Get<SpiderCtrl>("/Spider");
  const float x0 = Pos("/Spider").x;
  if (!c.bites) {
    // In 0.2 s the spider covers 0.3, from 1.8 to 1.5 away, which is still farther than the 1.3 at
    // which it is known to bite.
    Seconds(0.2f);
    EXPECT_EQ(spider->MyState(), SpiderCtrl::State::Run);
    EXPECT_NEAR(Pos("/Spider").x - x0, 1.5f * 0.2f, 0.03f) << "1.5 × its speed";
    return;
  }
  std::vector<float> periods;
  std::vector<float> biteTimes;
  int hits = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    const float before = spider->bitePeriod();
    Frame();
    // A changed period means that a new wait was drawn. Two equal draws in a row would be missed,
    // which loses a sample but cannot fail the test.
    if (spider->bitePeriod() != before) periods.push_back(spider->bitePeriod());
    if (counter->hits != hits) {
      hits = counter->hits;
      biteTimes.push_back(static_cast<float>(i) / 60.0f);
    }
  }
  EXPECT_NEAR(Pos("/Spider").x, x0, 0.001f) << "it stands while biting";
  // Holds even for the longest waits: the first bite then comes at about 1.3 + 0.26 = 1.56 s and
  // the sixth at 1.56 + 5 × 1.8 = 10.56 s, within the 12 s.
  ASSERT_GE(biteTimes.size(), 6u);
  for (float p : periods) {
    EXPECT_GE(p, 0.3f);
    EXPECT_LE(p, 1.3f);
  }
  // Each bite: the wait of 0.3 to 1.3 s, then 0.26 s into the 0.5 s attack animation.
  for (size_t i = 1; i < biteTimes.size(); ++i) {
    // From one bite to the next lies one wait plus one whole animation, so 0.8 to 1.8 s; the 0.05
    // allows for three frames of rounding.
    EXPECT_GE(biteTimes[i] - biteTimes[i - 1], 0.3f + 0.5f - 0.05f);
    EXPECT_LE(biteTimes[i] - biteTimes[i - 1], 1.3f + 0.5f + 0.05f);
  }
  EXPECT_EQ(counter->lastDame, 1);
  EXPECT_NEAR(counter->lastDirect.x, c.heroX > 0 ? 1.0f : -1.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SpiderBite,
                         ::testing::Values(BiteCase{1.0f, true}, BiteCase{1.3f, true}, BiteCase{1.8f, false}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so the distance is written in
                           // tenths: 1.0 becomes At10.
                           return "At" + std::to_string(static_cast<int>(info.param.heroX * 10));
                         });

TEST_F(Enemies, SpiderBiteEventWithNoHeroNearDoesNothing) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 30, 1) + "," + Placed("Spider", 0, 0)));
  SpiderCtrl* spider = Get<SpiderCtrl>("/Spider");
  // The state is forced, as there is no hero to provoke an attack. The point is that the bite
  // event, 0.26 s in, gets through without a target.
  spider->SetMyState(SpiderCtrl::State::Attack);
  Seconds(0.6f);  // the attack animation with its bite event
  EXPECT_FALSE(spider->playerNear());
}

TEST_F(Enemies, CowsFirstIdleLastsTwoToFiveSecondsLaterOnesTwoToFour) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // Seeding before Load makes the first idle depend on this seed alone; six seeds give six
    // different sets of waits to hold against the limits.
    Random::InitState(seed);
    ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 200, 1) + "," + Placed("Cow", 0, 0)));
    CowCtrl* cow = Get<CowCtrl>("/Cow");
    std::vector<float> idles;
    int idleFrames = 0;
    for (int i = 0; i < 60 * 40; ++i) {
      Frame();
      // An idle is stored only when the next walk begins, so one cut short by the end of the run
      // is not measured against the lower limit.
      if (!cow->walking()) {
        ++idleFrames;
      } else if (idleFrames > 0) {
        idles.push_back(idleFrames / 60.0f);
        idleFrames = 0;
      }
    }
    ASSERT_GE(idles.size(), 2u);
    EXPECT_GE(idles[0], 2.0f - 0.05f);
    EXPECT_LE(idles[0], 5.0f + 0.05f);
    for (size_t i = 1; i < idles.size(); ++i) {
      EXPECT_GE(idles[i], 2.0f - 0.05f);
      EXPECT_LE(idles[i], 4.0f + 0.05f);
    }
  }
}

TEST_F(Enemies, CowTurnsRoundAtAWall) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 30, 1) + "," + Ground("Wall", 3, 1, 1, 2) + "," + Placed("Cow", 0, 0)));
  CowCtrl* cow = Get<CowCtrl>("/Cow");
  EXPECT_GT(cow->direction().x, 0.9f);
  Seconds(3.0f);  // walks at least 3 s: reaches the wall 1.5 ahead of its probe
  EXPECT_LT(cow->direction().x, -0.9f);
  // The wall's near face is at 2.5 (centre 3, width 1), so the cow must have turned with at least
  // half a unit to spare.
  EXPECT_LT(Pos("/Cow").x, 2.0f);
}

// A second hit on a dead enemy changes nothing: no second pop, no second removal.
TEST_F(Enemies, SecondSwordHitOnADeadSpiderOrCowDoesNothing) {
  for (const char* prefab : {"Spider", "Cow"}) {
    SCOPED_TRACE(prefab);
    ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 30, 1) + "," + Placed(prefab, 0, 0)));
    GameObject* enemy = Find(std::string("/") + prefab);
    IAttack* hit = IAttack::Of(*enemy);
    ASSERT_NE(hit, nullptr);
    hit->OnBeHit(1, {1, 0});
    Frames(2);
    // Taken after the first hit's pop. From here gravity can only lower the speed, so a higher
    // value one frame later would mean a second pop.
    const float vy = enemy->GetComponent<Rigidbody2D>()->velocity().y;
    hit->OnBeHit(1, {1, 0});
    Frames(1);
    EXPECT_LT(enemy->GetComponent<Rigidbody2D>()->velocity().y, vy) << "falling on, not popped again";
    // With the three frames above this is 4.95 s after the first hit, just short of the removal at
    // 5 s; the next 0.2 s goes past it.
    Seconds(4.9f);
    ASSERT_NE(Find(std::string("/") + prefab), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(Find(std::string("/") + prefab), nullptr);
  }
}

TEST_F(Enemies, BatWhoseEggsTouchNothingStopsAfterTenDrops) {
  ASSERT_TRUE(Load(Placed("BatFlyer", 0, 5)));
  BatmanCtrl* bat = Get<BatmanCtrl>("/BatFlyer");
  EXPECT_EQ(bat->freeEggs(), 10u);
  // Ten drops of at most 6 s take 60 s at the longest. The scene has no floor, so no egg bursts
  // and returns, and the queue stays empty afterwards.
  Seconds(100.0f);  // at most 6 s a drop
  EXPECT_EQ(bat->freeEggs(), 0u);
  int falling = 0;
  for (EggCtrl* egg : Find("/BatFlyer")->GetComponentsInChildren<EggCtrl>()) falling += egg->falling() ? 1 : 0;
  EXPECT_EQ(falling, 10);
  EXPECT_EQ(Find("/BatFlyer")->GetComponentsInChildren<EggCtrl>(true).size(), 11u)
      << "the template and its 10 eggs, no more";
}

TEST_F(Enemies, BatFliesBetweenItsPointsAndItsEggsComeBackAfterBursting) {
  ASSERT_TRUE(Load(Ground("Floor", 3, -0.5f, 30, 1) + "," + Placed("BatFlyer", 0, 3)));
  BatmanCtrl* bat = Get<BatmanCtrl>("/BatFlyer");
  float maxX = 0;
  // Starts at the full queue of 10 and keeps the lowest count seen. At up to 6 s a drop, at least
  // three eggs fall in 20 s, so without returns the count would end at 7 or less and miss the
  // limit of 8.
  size_t leastFree = 10;
  for (int i = 0; i < 60 * 20; ++i) {
    Frame();
    maxX = std::max(maxX, Pos("/BatFlyer/Bat").x);
    leastFree = std::min(leastFree, bat->freeEggs());
  }
  EXPECT_NEAR(maxX, 6.0f, 0.25f) << "reaches B";
  EXPECT_GE(leastFree, 8u) << "eggs burst on the floor go back to the queue";
}

TEST_F(Enemies, HangingBatIsThrownAlongTheHitAndPlaysDie) {
  ASSERT_TRUE(Load(Placed("BatHanging", 0, 5)));
  GameObject* bat = Find("/BatHanging");
  IAttack::Of(*bat)->OnBeHit(1, {1, 0});
  Frames(10);
  // The bat hangs because a kinematic body ignores gravity, so the hit must switch that off first.
  // After that a growing x shows the push and a y under 5 shows the fall.
  EXPECT_FALSE(bat->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_GT(Pos("/BatHanging").x, 0.05f);
  EXPECT_LT(Pos("/BatHanging").y, 5.0f);
  TrackEntry* current = Get<SkeletonAnimation>("/BatHanging/Skeleton")->animationState()->GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->animationName(), "die");
}

TEST_F(Enemies, ButterfliesScatterOnceAndVanishOnArrival) {
  ASSERT_TRUE(Load(Placed("Butterflies", 0, 0) + "," + Player(-3, 0.1f, 0)));
  ButterflyCtrl* flock = Get<ButterflyCtrl>("/Butterflies");
  EXPECT_EQ(flock->count(), 7u);
  for (GameObject* b : {Find("/Butterflies/Butterfly0"), Find("/Butterflies/Butterfly1")}) {
    const float s = b->transform().localScale().x;
    EXPECT_GE(s, 0.8f);
    EXPECT_LE(s, 1.2f);
  }
  // Puts the hero from 3 away right into the middle of the flock, which is what sets it off.
  Find("/Hero")->transform().SetPosition({0, 0.1f, 0});
  Frames(3);
  EXPECT_TRUE(flock->scattered());
  Seconds(1.0f);
  EXPECT_NE(Pos("/Butterflies/Butterfly0").y, 0.3f);
  // Together with the second above this makes 14 s, enough for the longest way; each butterfly is
  // removed as it arrives, so no child is left.
  Seconds(13.0f);  // the longest way (25) takes 12.5 s
  EXPECT_EQ(Find("/Butterflies")->childCount(), 0u);
}

TEST_F(Enemies, FishStaysInItsBox) {
  ASSERT_TRUE(Load(Placed("Fish", 0, 0)));
  for (int i = 0; i < 60 * 30; ++i) {
    Frame();
    const Vector3 p = Pos("/Fish/Body");
    // ASSERT ends the test at the first step outside the 3 × 1.5 box instead of reporting it for
    // each remaining frame; 0.01 is left for rounding.
    ASSERT_GE(p.x, -0.01f);
    ASSERT_LE(p.x, 3.01f);
    ASSERT_GE(p.y, -0.01f);
    ASSERT_LE(p.y, 1.51f);
  }
  const Vector2 t = Get<FishCtrl>("/Fish")->target();
  EXPECT_NE(t.x, 1.5f);
}

TEST_F(Enemies, PiglinChasesTheHeroAndItsClubKnocksItDownOnce) {
  StickmanCtrl* hero = Level(Placed("Piglin", 4, 0), 0, 0.05f);
  ASSERT_NE(hero, nullptr);
  PiglinCtrl* piglin = Get<PiglinCtrl>("/Piglin");
  float nearest = 100;
  // The hero gets no input and stays near 0, so the piglin has to come from 4 by itself within 3
  // s.
  for (int i = 0; i < 180 && hero->MyState() != State::Dead; ++i) {
    Frame();
    nearest = std::min(nearest, Pos("/Piglin").x);
  }
  EXPECT_EQ(hero->MyState(), State::Dead) << "the club's plain knock-down";
  EXPECT_LT(nearest, 1.01f) << "walked up to the hero";
  // The loop stops on the frame in which the hero goes down, so the piglin must have dropped its
  // target by the end of that same frame.
  EXPECT_EQ(piglin->player(), nullptr) << "let go after the blow";
}

}  // namespace
