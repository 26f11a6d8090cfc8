/*
 * Runs the rival along flat courses and checks its choices at start zones, jump boxes, finishes
 * and ledges. The Rival fixture lays the course and seeds the random generator; a test adds its
 * own zones, starts the rival by zone or by OnStart, and steps frames until a state or jump count
 * appears. Because the rival draws its speed and its way of jumping at random, tests that need a
 * certain draw reseed before loading the course.
 */
#include <cmath>
#include <string>

#include "WorldFixture.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/Random.h"
#include "world/rival/AICtrl.h"

// The rival runner on small courses: its jump boxes, run-up, finish and fall back to its start.
namespace {

using AIState = AICtrl::AIState;

class Rival : public WorldTest {
 public:
  // The framework builds a new fixture for each test, so each begins from the same seed whatever
  // ran before it.
  Rival() { Random::InitState(5); }

  // A flat course from x = -2 to 38 with the rival at 0 and a start zone it is started by.
  bool Course(const std::string& objects) {
    // The 32-wide piece centred at 14 covers -2 to 30 and the 8-wide piece at 34 carries on to 38.
    // The comma is added only when there are extra objects, since a trailing one would spoil the
    // JSON list.
    return Load(Placed("Ground32x2", 14, 0) + "," + Placed("Ground8x2", 34, 0) + "," + Placed("KillZone", 0, -8) + "," +
                Placed("Rival", 0, 0.05f) + (objects.empty() ? "" : "," + objects));
  }
  AICtrl* ai() { return Get<AICtrl>("/Rival"); }
  std::string Animation() {
    // The track can be empty, in which case the answer is an empty string rather than a null
    // access.
    TrackEntry* e = Get<SkeletonAnimation>("/Rival/Skeleton")->animationState()->GetCurrent(0);
    return e ? e->animationName() : "";
  }
  // A trigger of that tag and name, 0.4 × 2, standing on the ground at x.
  static std::string Zone(const std::string& name, const std::string& tag, float x) {
    // The collider is 2 high and offset by 1, so it spans y from 0 to 2, and x - 0.2 to x + 0.2. A
    // zone at 3 is thus met from 2.8 on.
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": )" + At(x, 0) +
           R"(, "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.4, 2], "offset": [0, 1]}]})";
  }
};

TEST_F(Rival, WaitsUntilAPlayerEntersItsStartZoneThenRunsAtItsSpeed) {
  // The hero stands at 3, short of the zone at 5, so the first second shows the rival waiting with
  // a player present but outside.
  ASSERT_TRUE(Course(Placed("StartAI", 5, 0, R"({"": {"StartAI": {"_aiCtrl": "/Rival"}}})") + "," + Player(3, 0.05f)));
  Seconds(1.0f);
  EXPECT_FALSE(ai()->started());
  EXPECT_NEAR(Pos("/Rival").x, 0.0f, 0.05f);
  // The speed is a random draw, so its range is checked here and the drawn value itself is used
  // for the running speed below.
  EXPECT_GE(ai()->speed(), 4.2f);
  EXPECT_LE(ai()->speed(), 5.0f);
  EXPECT_EQ(Get<SkeletonAnimation>("/Rival/Skeleton")->color().g, 0.0f) << "tinted";
  Find("/Hero")->transform().SetPosition({5, 0.05f, 0});
  Frames(2);
  EXPECT_TRUE(ai()->started());
  Seconds(1.0f);
  EXPECT_NEAR(Get<Rigidbody2D>("/Rival")->velocity().x, ai()->speed(), 0.01f);
  EXPECT_EQ(Animation(), "Run");
}

TEST_F(Rival, JumpsAJumpBoxOnceUntilItFallsToTheFloor) {
  // Several seeds are played because the draw at the box may give a plain jump or a run-up, and
  // both must count as exactly one jump.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    ASSERT_TRUE(Course(Zone("Box", "JumpBox", 3)));
    ai()->OnStart();
    // The limit of 240 frames, four seconds, keeps a rival that never jumps from hanging the test;
    // the ASSERT after it then reports the failure.
    for (int i = 0; i < 240 && ai()->jumps() == 0; ++i) Frame();
    ASSERT_EQ(ai()->jumps(), 1);
    Seconds(1.5f);
    // Back before the box: entering it again does not jump.
    Find("/Rival")->transform().SetPosition({1.5f, 0.05f, 0});
    Seconds(1.5f);
    EXPECT_EQ(ai()->jumps(), 1);
    // One remembered box is what holds back the second jump; the fall below must empty that
    // memory.
    EXPECT_EQ(ai()->usedJumpBoxes(), 1u);
    // A fall to the Floor puts it back at its start and the box jumps it again.
    Find("/Rival")->transform().SetPosition({10, -8, 0});
    Frames(2);
    EXPECT_EQ(ai()->usedJumpBoxes(), 0u);
    EXPECT_NEAR(Pos("/Rival").x, 0.0f, 0.2f);
    for (int i = 0; i < 240 && ai()->jumps() == 1; ++i) Frame();
    EXPECT_EQ(ai()->jumps(), 2);
  }
}

// A running speed and the dash expected from it at 1.2 times: 4.2 gives 5.04 and 5 gives 6.
struct RunUpCase {
  float speed, dash;
};
class RivalRunUp : public Rival, public ::testing::WithParamInterface<RunUpCase> {};

// Seeds are tried until the box's draw (above 80) chooses a run-up.
TEST_P(RivalRunUp, BacksUpThenDashesAtOnePointTwoTimesItsSpeedAndJumpsAtTheBox) {
  const RunUpCase c = GetParam();
  bool seen = false;
  for (unsigned seed = 1; seed < 60 && !seen; ++seed) {
    Random::InitState(seed);
    ASSERT_TRUE(Course(Zone("Box", "JumpBox", 3)));
    ai()->OnStart();
    for (int i = 0; i < 120 && ai()->usedJumpBoxes() == 0; ++i) Frame();
    Frame();
    // Any state but Ready means this seed drew no run-up, so the course is loaded afresh with the
    // next seed.
    if (ai()->state() != AIState::Ready) continue;
    seen = true;
    const float entry = Pos("/Rival").x;
    EXPECT_EQ(ai()->jumps(), 0) << "no jump before the run-up";
    // The drawn speed is replaced while the rival is still backing up, so the dash that follows
    // has a known value.
    ai()->SetSpeed(c.speed);
    float least = entry;
    for (int i = 0; i < 180 && ai()->state() != AIState::Gear; ++i) {
      Frame();
      least = std::min(least, Pos("/Rival").x);
    }
    ASSERT_EQ(ai()->state(), AIState::Gear);
    // For an entry at x = 2.6 the furthest point back must lie between 1.6 and 2.1, give or take
    // 0.05.
    EXPECT_LE(least, entry - 0.5f + 0.05f) << "backed up 0.5 to 1";
    EXPECT_GE(least, entry - 1.0f - 0.05f);
    EXPECT_NEAR(ai()->runSpeed(), c.dash, 1e-4f);
    Frame();
    // The rival may leave the dash during this very frame, so its velocity is compared only while
    // it is still dashing.
    if (ai()->state() == AIState::Gear) {
      EXPECT_NEAR(Get<Rigidbody2D>("/Rival")->velocity().x, c.dash, 1e-3f);
    }
    for (int i = 0; i < 60 && ai()->jumps() == 0; ++i) Frame();
    EXPECT_EQ(ai()->jumps(), 1);
    EXPECT_NEAR(Pos("/Rival").x, entry, 0.2f) << "jumps where it entered the box";
  }
  // Without this check the test would pass having tested nothing if no seed drew a run-up.
  EXPECT_TRUE(seen) << "no seed chose a run-up";
}

INSTANTIATE_TEST_SUITE_P(Speeds, RivalRunUp, ::testing::Values(RunUpCase{4.2f, 5.04f}, RunUpCase{5.0f, 6.0f}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so the speed is scaled by ten: 5.0
                           // becomes Speed50.
                           return "Speed" + std::to_string(static_cast<int>(info.param.speed * 10));
                         });

// The zone's object name and the result it should give. The zone carries no FinishBox component,
// so the name is what tells a win from a loss.
struct FinishCase {
  const char* name;
  bool loses;
};
class RivalFinish : public Rival, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(RivalFinish, StopsForGoodAtTheFinishWinningOrLosing) {
  const FinishCase c = GetParam();
  ASSERT_TRUE(Course(Zone(c.name, "Finish", 4)));
  ai()->OnStart();
  for (int i = 0; i < 120 && ai()->state() != AIState::Finish; ++i) Frame();
  ASSERT_EQ(ai()->state(), AIState::Finish);
  // Reaching the finish also clears the started flag, and the second that follows shows the rival
  // does not set off again.
  EXPECT_FALSE(ai()->started());
  Seconds(1.0f);
  EXPECT_NEAR(Get<Rigidbody2D>("/Rival")->velocity().x, 0.0f, 0.05f);
  EXPECT_LT(Pos("/Rival").x, 5.0f);
  const std::string shown = Animation();
  if (c.loses) {
    EXPECT_EQ(shown, "Lose");
  } else {
    EXPECT_TRUE(shown == "Win1" || shown == "Win2" || shown == "Win3") << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, RivalFinish,
                         ::testing::Values(FinishCase{"FinishBox", false}, FinishCase{"FinishBoxlose", true}),
                         [](const auto& info) { return info.param.loses ? "Lost" : "Won"; });

TEST_F(Rival, ClimbsALedgeItsWallSensorReports) {
  ASSERT_TRUE(Course(Placed("Stone1x2", 4, 1.2f)));
  ai()->OnStart();
  float highest = 0;
  for (int i = 0; i < 180; ++i) {
    Frame();
    highest = std::max(highest, Pos("/Rival").y);
  }
  // The peak is bounded on both sides: too low means the ledge was not cleared, too high means one
  // climb threw the rival twice.
  EXPECT_GT(highest, 1.2f) << "over the ledge";
  EXPECT_LT(highest, 4.0f) << "thrown once, though its sensor reports the ledge and the ground behind it";
  EXPECT_GT(Pos("/Rival").x, 5.0f) << "and on beyond it";
}

}  // namespace
