#include <gtest/gtest.h>

#include <string>

#include "HeroWorld.h"
#include "vocab/State.h"
#include "vocab/WallType.h"
#include "player/TopCheck.h"
#include "player/WallJump.h"

// The hero's scripted moves, each in a small scene. Physics steps every 0.02 s and the hero's
// body is 1 kg with gravity scale 3, so a force F applied once changes the velocity by F × 0.02.
namespace {

constexpr float kStep = 0.02f;

std::string Floor(float x, float width) { return HeroWorld::Box("Floor", x, -0.5f, width, 1); }

std::string Scene(const std::string& pieces) {
  return Floor(0, 60) + "," + HeroWorld::Start(0, 0.1f) + "," + HeroWorld::Camera() + "," + pieces +
         (pieces.empty() ? "" : ",") + HeroWorld::Hero();
}

bool ColliderOn(HeroWorld& w) { return w.hero().boxCollider()->enabled(); }
bool FeetOn(HeroWorld& w) { return w.hero().groundCheck()->gameObject().activeSelf(); }

// Frames until the body is dynamic again; the frames taken, or -1 after `limit`.
int FramesUntilDynamic(HeroWorld& w, int limit) {
  for (int i = 1; i <= limit; ++i) {
    w.Frame();
    if (!w.body().isKinematic()) return i;
  }
  return -1;
}

struct LedgeCase {
  const char* name;
  bool ceiling;
  Vector2 force;  // the push expected after the grip
};

class LedgeClimb : public ::testing::TestWithParam<LedgeCase> {};

TEST_P(LedgeClimb, PushesStraightUpUnderACeilingElseUpAndForward) {
  const LedgeCase& c = GetParam();
  HeroWorld w;
  // The ray starts 0.5 above and 0.2 ahead of the wall sensor (0.3 ahead, 1.0 up): a slab
  // 3 above the soles is within its two units.
  ASSERT_TRUE(w.Load(Scene(c.ceiling ? HeroWorld::Box("Ceiling", 0.5f, 3.0f, 2, 0.4f) : "")));
  ASSERT_TRUE(w.Settle());

  w.hero().OnWallJump(WallType::Ground);
  EXPECT_EQ(w.hero().MyState(), State::WallJump);
  EXPECT_TRUE(w.body().isKinematic());
  EXPECT_FALSE(ColliderOn(w));
  EXPECT_FALSE(FeetOn(w));
  // A second ledge request during the climb starts nothing more (no second push later).
  w.Seconds(0.2f);
  w.hero().OnWallJump(WallType::Ground);

  const int grip = FramesUntilDynamic(w, 60);
  EXPECT_NEAR(grip, 0.2f * 60.0f, 2.0f) << "0.4 s in all";
  w.Frames(3);  // one physics step applies the push
  const float expectedX = c.force.x * kStep;
  EXPECT_NEAR(w.velocity().x, expectedX, 0.02f);
  // Less at most three steps of gravity (3 × 9.81 × 0.02 each).
  EXPECT_LT(w.velocity().y, c.force.y * kStep + 0.01f);
  EXPECT_GT(w.velocity().y, c.force.y * kStep - 3 * 0.6f);
  EXPECT_FALSE(ColliderOn(w)) << "the collider stays off during the exit jump";

  w.Seconds(0.35f);
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(FeetOn(w));
  if (!c.ceiling) {
    // The ignored second request would have pushed again 0.2 s after the first one's push.
    const float vyAfter = w.velocity().y;
    w.Seconds(0.3f);
    EXPECT_LT(w.velocity().y, vyAfter);
  }
}

// 720 along normalise(up + 0.06 × right).
const float kTilt = 1.0f / std::sqrt(1.0f + 0.06f * 0.06f);
INSTANTIATE_TEST_SUITE_P(Moves, LedgeClimb,
                         ::testing::Values(LedgeCase{"Ceiling", true, Vector2{0.0f, 660.0f}},
                                           LedgeCase{"Free", false, Vector2{720.0f * 0.06f * kTilt, 720.0f * kTilt}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Moves, ClimbsAThreeUnitWallThenJumpsOverTheTop) {
  HeroWorld w;
  // The wall's face at x = 10.3, its top at 3.
  ASSERT_TRUE(w.Load(Scene(R"({"prefab": "ClimbWall3", "position": [10.8, 3]})")));
  ASSERT_TRUE(w.Settle());
  // Put against the wall, the wall sensor meets it (and meets it again when the body turns
  // kinematic: the climb must not run twice, at double speed with a double push).
  w.hero().transform().SetPosition(Vector3{10.0f, 0.0f, 0.0f});
  w.Frames(3);
  ASSERT_EQ(w.hero().MyState(), State::WallJump);
  ASSERT_TRUE(w.body().isKinematic());

  // Clinging: 0.3 s on the spot.
  w.Seconds(0.25f);
  EXPECT_NEAR(w.position().y, 0.0f, 0.02f);
  // Then 3 units per second while the sensor (1.0 up) is within 0.1 of the wall: to 2.1.
  w.Seconds(0.4f);
  EXPECT_GT(w.position().y, 0.5f);
  EXPECT_LT(w.position().y, 2.1f);
  const int rest = FramesUntilDynamic(w, 120);
  ASSERT_GT(rest, 0);
  EXPECT_NEAR(w.position().y, 2.1f, 0.1f) << "stopped where the sensor left the wall";
  // From about 1.05 up, 0.35 s more of climbing, then 0.5 s at the top.
  EXPECT_NEAR(rest / 60.0f, 0.35f + 0.5f, 0.1f);
  EXPECT_EQ(w.hero().MyState(), State::WallJump) << "the exit jump cannot be steered";
  w.Frames(2);
  EXPECT_NEAR(w.velocity().x, 720.0f * 0.06f * kTilt * kStep, 0.05f);
  EXPECT_GT(w.velocity().y, 10.0f);

  // It comes down on the wall's top and stands there.
  w.Seconds(3.0f);
  EXPECT_NEAR(w.position().y, 3.0f, 0.05f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  EXPECT_TRUE(ColliderOn(w));
}

TEST(Moves, CrossesFourUnitsOfMonkeyBarsOneUnitPerHalfSecond) {
  HeroWorld w;
  // Ground ends at x = 0 where the bars begin, 4 long; a landing beyond them.
  const std::string pieces = std::string(R"({"prefab": "MonkeyWall4", "position": [0, 0]},)") +
                             HeroWorld::Box("Far", 25, -0.5f, 40, 1);
  ASSERT_TRUE(w.Load(HeroWorld::Box("Near", -10, -0.5f, 20, 1) + "," + HeroWorld::Start(-5, 0.1f) + "," +
                     HeroWorld::Camera() + "," + pieces + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  // The wall sensor (0.3 ahead) just at the bars' left end.
  const float x0 = -0.3f;
  w.hero().transform().SetPosition(Vector3{x0, 0.0f, 0.0f});
  w.Frames(3);
  ASSERT_EQ(w.hero().MyState(), State::WallJump);
  EXPECT_FALSE(w.hero().wallCheck()->gameObject().activeSelf());

  // 0.5 s of grip, then one unit per 0.5 s while bars lie a unit ahead.
  w.Seconds(0.5f);
  for (int k = 1; k <= 4; ++k) {
    w.Seconds(0.5f);
    EXPECT_NEAR(w.position().x, x0 + static_cast<float>(k), 0.25f) << "step " << k;
    EXPECT_NEAR(w.position().y, 0.0f, 0.01f) << "hanging, not falling";
  }
  const int rest = FramesUntilDynamic(w, 30);
  ASSERT_GT(rest, 0);
  EXPECT_NEAR(w.position().x, x0 + 4.0f, 0.01f) << "four steps, no fifth";
  // The drop-off: (0.6, 1) × 360.
  w.Frames(2);
  EXPECT_NEAR(w.velocity().x, 0.6f * 360.0f * kStep, 0.05f);
  EXPECT_GT(w.velocity().y, 360.0f * kStep - 1.2f);
  w.Seconds(0.35f);
  EXPECT_TRUE(w.hero().wallCheck()->gameObject().activeSelf());
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(FeetOn(w));
}

TEST(Moves, PullsUpOntoACandleLedge) {
  HeroWorld w;
  // The slab's underside 1.75 above the floor, away from the start.
  ASSERT_TRUE(w.Load(Scene(R"({"prefab": "Candle", "position": [10, 1.75]})")));
  ASSERT_TRUE(w.Settle());
  ASSERT_NE(w.hero().MyState(), State::WallJump);
  // Under it, just off the floor as in a hop, the head sensor (top at 1.70 above the soles)
  // meets the slab.
  w.hero().transform().SetPosition(Vector3{10.0f, 0.1f, 0.0f});
  w.Frames(2);
  ASSERT_EQ(w.hero().MyState(), State::WallJump);
  const float y0 = w.position().y;  // held there while hanging
  EXPECT_TRUE(w.body().isKinematic());
  EXPECT_FALSE(w.hero().wallCheck()->gameObject().activeSelf());
  w.Seconds(0.4f);
  EXPECT_EQ(w.hero().MyState(), State::WallJump) << "hanging";
  int frames = 0;
  while (w.hero().MyState() != State::Idle && frames < 300) {
    w.Frame();
    ++frames;
  }
  ASSERT_EQ(w.hero().MyState(), State::Idle) << "the pull-up ends when the clip completes";
  EXPECT_NEAR(w.position().y, y0 + 1.8f, 0.01f);
  EXPECT_FALSE(w.body().isKinematic());
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(FeetOn(w));
  EXPECT_TRUE(w.hero().wallCheck()->gameObject().activeSelf());
  // It stands on the ledge (top at 1.9).
  w.Seconds(1.0f);
  EXPECT_NEAR(w.position().y, 1.9f, 0.05f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
}

TEST(Moves, SlidesWhileALowCeilingIsAheadAndStandsAfter) {
  HeroWorld w;
  // A tunnel: a stone slab from x = 2 to 6 whose underside is 1.1 above the floor.
  ASSERT_TRUE(w.Load(Scene(HeroWorld::Box("Stone", 4, 1.6f, 4, 1))));
  ASSERT_TRUE(w.Settle());
  // The body's front at 1.97, the knee point (0.3 ahead) under the slab.
  w.hero().transform().SetPosition(Vector3{1.75f, 0.0f, 0.0f});
  w.Frames(2);
  ASSERT_TRUE(w.hero().groundCheck()->OnGround());

  w.hero().OnWallJump(WallType::Dash);
  EXPECT_EQ(w.hero().MyState(), State::WallJump);
  EXPECT_FALSE(w.hero().topCheck()->gameObject().activeSelf());
  int frames = 0;
  while (w.hero().MyState() != State::Idle && frames < 120) {
    w.Frame();
    ++frames;
  }
  ASSERT_EQ(w.hero().MyState(), State::Idle);
  // The probe, 0.3 ahead and 1.5 up, leaves the slab at x = 6: the hero is then near 5.7.
  EXPECT_NEAR(w.position().x, 5.7f, 0.25f);
  EXPECT_NEAR(frames / 60.0f, (5.7f - 1.75f) / 10.0f, 0.05f) << "10 units per second";
  EXPECT_NEAR(w.position().y, 0.0f, 0.02f);
  EXPECT_FALSE(w.body().isKinematic());
  EXPECT_EQ(w.velocity(), Vector2::zero());
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(FeetOn(w));
  EXPECT_TRUE(w.hero().topCheck()->gameObject().activeSelf());
  EXPECT_TRUE(w.hero().wallCheck()->gameObject().activeSelf());
}

TEST(Moves, SlidesOneFrameWithoutACeiling) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene("")));
  ASSERT_TRUE(w.Settle());
  const float x0 = w.position().x;
  w.hero().OnWallJump(WallType::Dash);
  w.Frame();
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  EXPECT_NEAR(w.position().x, x0 + 10.0f / 60.0f, 0.01f);
}

TEST(Moves, ASlidePadTouchedInTheAirDoesNothing) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"prefab": "SlidePad", "position": [6, 3]})")));
  ASSERT_TRUE(w.Settle());
  // Jump into the pad: the wall sensor meets it above the floor.
  w.hero().transform().SetPosition(Vector3{5.6f, 2.6f, 0.0f});
  w.Frames(2);
  EXPECT_FALSE(w.hero().groundCheck()->OnGround());
  EXPECT_NE(w.hero().MyState(), State::WallJump);
  EXPECT_FALSE(w.body().isKinematic());
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(w.hero().topCheck()->gameObject().activeSelf());
  w.Seconds(1.0f);
  EXPECT_NEAR(w.position().x, 5.6f, 0.01f) << "no slide";
  EXPECT_NEAR(w.position().y, 0.0f, 0.05f) << "fell to the floor";
}

struct BlockedCase {
  const char* name;
  State state;
  WallType type;
};

class MoveBlocked : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(MoveBlocked, NothingHappens) {
  const BlockedCase& c = GetParam();
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene("")));
  ASSERT_TRUE(w.Settle());
  w.hero().SetMyState(c.state);
  ASSERT_EQ(w.hero().MyState(), c.state);
  const Vector3 at = w.position();
  w.hero().OnWallJump(c.type);
  EXPECT_EQ(w.hero().MyState(), c.state);
  EXPECT_FALSE(w.body().isKinematic());
  EXPECT_TRUE(ColliderOn(w));
  EXPECT_TRUE(FeetOn(w));
  w.Frames(3);
  EXPECT_NEAR(w.position().x, at.x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveBlocked,
                         ::testing::Values(BlockedCase{"DeadGround", State::Dead, WallType::Ground},
                                           BlockedCase{"DeadClimb", State::Dead, WallType::Climb},
                                           BlockedCase{"DeadDash", State::Dead, WallType::Dash},
                                           BlockedCase{"PushMonkey", State::Push, WallType::Monkey},
                                           BlockedCase{"PushCandle", State::Push, WallType::Candle},
                                           BlockedCase{"PushDash", State::Push, WallType::Dash}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
