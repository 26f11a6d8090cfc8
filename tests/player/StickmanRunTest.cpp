/*
 * Checks the hero's run on the ground: the ramp to full speed, the top speed on different floors
 * and behind a crate, the dead zone of the input and the stop. OnControllMove only stores the
 * wanted direction and strength; the speed follows as frames run, so the tests set the input once
 * and then advance time. OnStop works differently and acts at once. Full speed is 5.25 units per
 * second, and the slower speeds are fixed fractions of it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "vocab/State.h"
#include "player/GroundCheck.h"

namespace {

// A flat floor from x = -20 to 60 whose top is y = 0, the hero standing on it at x = 0.
std::string FlatLevel(const std::string& floorName, const std::string& extra = "") {
  // The comma before the extra objects is added only when there are some, since an empty entry
  // would break the JSON list.
  return HeroWorld::Box(floorName, 20, -0.5f, 80, 1) + "," + HeroWorld::Start(0, 0.1f) + "," + HeroWorld::Camera() +
         (extra.empty() ? "" : "," + extra) + "," + HeroWorld::Hero();
}

TEST(StickmanRun, RampsToFullSpeedInTwoTenthsOfASecond) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel("Ground")));
  ASSERT_TRUE(w.Settle());
  ASSERT_EQ(w.hero().MyState(), State::Idle);

  w.hero().OnControllMove(1.0f);
  // 5 units of input per second: 1/12 of full speed each 1/60 s frame.
  for (int frame = 1; frame <= 11; ++frame) {
    w.Frame();
    EXPECT_NEAR(w.velocity().x, 5.25f * frame / 12.0f, 1e-3f) << "frame " << frame;
    EXPECT_LT(w.velocity().x, 5.25f);
  }
  // The twelfth frame completes the ramp: 12 × 1/12 = 1. The 30 frames after it show that the
  // input stops growing there.
  w.Frame();
  EXPECT_NEAR(w.velocity().x, 5.25f, 1e-4f);
  EXPECT_EQ(w.hero().MyState(), State::Move);
  w.Frames(30);
  EXPECT_NEAR(w.velocity().x, 5.25f, 1e-4f);
  EXPECT_TRUE(w.hero().facingRight());
}

TEST(StickmanRun, RunsLeftFacingLeft) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel("Ground")));
  ASSERT_TRUE(w.Settle());
  const float x0 = w.position().x;
  w.hero().OnControllMove(-1.0f);
  // The ramp costs about half a unit, so one second covers roughly 4.8 units before friction.
  w.Seconds(1.0f);
  EXPECT_NEAR(w.velocity().x, -5.25f, 1e-4f);
  EXPECT_FALSE(w.hero().facingRight());
  // Ground friction takes a little off each physics step; the run still covers most of 5 units.
  EXPECT_LT(w.position().x, x0 - 4.0f);
}

TEST(StickmanRun, RunsOverTheJointsOfGroundPieces) {
  HeroWorld w;
  // Three floor pieces side by side at the same height, the joints at x = 1 and x = 21.
  ASSERT_TRUE(w.Load(HeroWorld::Box("Ground", -9, -0.5f, 20, 1) + "," + HeroWorld::Box("Ground (1)", 11, -0.5f, 20, 1) +
                     "," + HeroWorld::Box("Ground (2)", 30.5f, -0.5f, 19, 1) + "," + HeroWorld::Start(0, 0) + "," +
                     HeroWorld::Camera() + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  // Five seconds carry the hero over both joints. The way back is turned round without a stop and
  // lasts longer, but 7 s at 5.25 are at most 36.75 units, so the hero is still on the first
  // piece, which ends at x = -19.
  w.hero().OnControllMove(1.0f);
  w.Seconds(5.0f);
  EXPECT_GT(w.position().x, 23.0f);
  w.hero().OnControllMove(-1.0f);
  w.Seconds(7.0f);
  EXPECT_LT(w.position().x, -1.0f);
  EXPECT_TRUE(w.hero().groundCheck()->OnGround());
}

struct SurfaceCase {
  const char* floorName;
  float topSpeed;
};

class StickmanSurface : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(StickmanSurface, TopSpeedDependsOnTheGround) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel(GetParam().floorName)));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.5f);
  EXPECT_NEAR(w.velocity().x, GetParam().topSpeed, 1e-4f);
  EXPECT_EQ(w.hero().MyState(), State::Move);
}

INSTANTIATE_TEST_SUITE_P(Grounds, StickmanSurface,
                         ::testing::Values(SurfaceCase{"Ground", 5.25f}, SurfaceCase{"ice floor", 4.2f},
                                           SurfaceCase{"iron walkway", 1.575f}));

TEST(StickmanRun, PushingAnObstacleIsSlow) {
  HeroWorld w;
  // A crate on the obstacle layer 2 units ahead.
  const std::string crate = R"({"name": "Crate", "layer": "Obstacle", "position": [2.5, 0.5],
      "components": [{"type": "Rigidbody2D", "mass": 4, "freezeRotation": true},
                     {"type": "BoxCollider2D", "size": [1, 1]}]})";
  ASSERT_TRUE(w.Load(FlatLevel("Ground", crate)));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  // In 0.3 s the hero covers about 1.1 units, still short of the crate's near face at x = 2, so
  // this is the free run to compare with.
  w.Seconds(0.3f);
  EXPECT_FALSE(w.hero().ObstacleAhead());
  EXPECT_NEAR(w.velocity().x, 5.25f, 1e-4f);
  for (int i = 0; i < 120 && !w.hero().ObstacleAhead(); ++i) w.Frame();
  ASSERT_TRUE(w.hero().ObstacleAhead());
  // The slow speed is set by the frame after the one that found the crate.
  w.Frame();
  EXPECT_NEAR(w.velocity().x, 1.575f, 1e-4f);
  if (w.hero().skeleton()->valid()) {
    EXPECT_EQ(w.hero().skeleton()->animationName(), "Push");
  }
}

TEST(StickmanRun, InputOfOneTenthDoesNotMove) {
  // The limit itself belongs to the dead zone, on both sides: exactly 0.1 must leave speed, state
  // and stored axis untouched.
  for (float axis : {0.1f, -0.1f}) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(FlatLevel("Ground")));
    ASSERT_TRUE(w.Settle());
    const float x0 = w.position().x;
    w.hero().OnControllMove(axis);
    w.Seconds(1.0f);
    EXPECT_EQ(w.velocity().x, 0.0f) << axis;
    EXPECT_NEAR(w.position().x, x0, 1e-4f) << axis;
    EXPECT_EQ(w.hero().MyState(), State::Idle) << axis;
    EXPECT_EQ(w.hero().axisMove(), 0.0f) << axis;
  }
  // Just beyond the dead zone the hero moves, at a speed proportional to the input.
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel("Ground")));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(0.2f);
  w.Seconds(0.5f);
  EXPECT_NEAR(w.velocity().x, 0.2f * 5.25f, 1e-4f);
}

TEST(StickmanRun, StopIsInstantAndGoesIdle) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel("Ground")));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.5f);
  w.hero().OnStop();
  // No frame runs between OnStop and these checks, so the call itself has to clear the speed, the
  // state and the ramp.
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  EXPECT_EQ(w.hero().maxAxis(), 0.0f);
  // Starting again ramps from zero.
  w.hero().OnControllMove(1.0f);
  w.Frame();
  EXPECT_NEAR(w.velocity().x, 5.25f / 12.0f, 1e-3f);
}

}  // namespace
