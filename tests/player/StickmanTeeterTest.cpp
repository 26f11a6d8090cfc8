/*
 * Checks how the hero stands, lands and falls at the end of a ledge. Two sensors decide it: the
 * feet sensor says whether the hero is held up at all, the stand sensor whether there is ground
 * under its centre. Held up without ground under the centre means teetering, and neither means
 * falling. The tests choose a start point or a stopping point that sets these two apart, then read
 * the state and animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "vocab/State.h"
#include "player/GroundCheck.h"
#include "player/StandCheck.h"

namespace {

// A ledge ending at x = 0 (top y = 0) over a gap, with a lower floor far below.
std::string EdgeLevel(float startX, float startY, const std::string& extra = "") {
  // The ledge covers x = -10 to 0. The lower floor's top is y = -8, so a hero that slips off is
  // clearly below the ledge.
  return HeroWorld::Box("Ledge", -5, -0.5f, 10, 1) + "," + HeroWorld::Box("Low", 0, -8.5f, 40, 1) + "," +
         HeroWorld::Start(startX, startY) + "," + HeroWorld::Camera() + (extra.empty() ? "" : "," + extra) + "," +
         HeroWorld::Hero();
}

// The states the hero passes through over `frames` frames, without repeats.
std::vector<State> Watch(HeroWorld& w, int frames) {
  // Starts with the current state, so the list is never empty and back() is valid. Only neighbours
  // are compared: Idle, Move, Idle gives three entries.
  std::vector<State> seen{w.hero().MyState()};
  for (int i = 0; i < frames; ++i) {
    w.Frame();
    if (w.hero().MyState() != seen.back()) seen.push_back(w.hero().MyState());
  }
  return seen;
}

bool Contains(const std::vector<State>& states, State s) {
  for (State x : states) {
    if (x == s) return true;
  }
  return false;
}

TEST(StickmanTeeter, LandingWithTheCentreOverTheGapTeeters) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(EdgeLevel(0.15f, 0.5f)));
  // Grow (0.5 s), drop half a unit, land.
  std::string animationAtLanding;
  // Stops on the first frame with ground, so the checks see the landing itself. Growing takes 0.5
  // s and the drop about 0.2 s, well within the 90 frames.
  for (int i = 0; i < 90 && !w.hero().groundCheck()->OnGround(); ++i) w.Frame();
  ASSERT_TRUE(w.hero().groundCheck()->OnGround()) << "the back foot stands on the ledge";
  EXPECT_FALSE(w.hero().standCheck()->OnGround());
  EXPECT_EQ(w.hero().MyState(), State::StandDanger);
  EXPECT_EQ(w.hero().skeleton()->animationName(), "Unbalance");
  EXPECT_GT(w.position().y, -0.05f) << "still standing on the edge";
  // The teetering animation ends in Idle.
  const std::vector<State> after = Watch(w, 240);
  EXPECT_EQ(after.back(), State::Idle);
}

TEST(StickmanTeeter, LandingOnSolidGroundPlaysALanding) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(EdgeLevel(-2.0f, 0.5f)));
  for (int i = 0; i < 90 && !w.hero().groundCheck()->OnGround(); ++i) w.Frame();
  ASSERT_TRUE(w.hero().groundCheck()->OnGround());
  // The state is already Idle while the landing animation plays, and any of the three animations
  // is accepted.
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  const std::string& anim = w.hero().skeleton()->animationName();
  EXPECT_TRUE(anim == "Land1" || anim == "Land2" || anim == "Land3") << anim;
}

TEST(StickmanTeeter, StoppingWithTheCentrePastTheEdgeTeeters) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(EdgeLevel(-2.0f, 0.0f)));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  // At full speed a physics step moves the hero at most 5.25 × 0.02 = 0.105, so the first position
  // past 0.12 is at about 0.22 or less, where the back foot still holds.
  for (int i = 0; i < 120 && w.position().x < 0.12f; ++i) w.Frame();
  ASSERT_GE(w.position().x, 0.12f);
  ASSERT_LT(w.position().x, 0.22f);
  ASSERT_TRUE(w.hero().groundCheck()->OnGround());
  w.hero().OnStop();
  EXPECT_EQ(w.hero().MyState(), State::StandDanger);
  EXPECT_EQ(w.velocity().x, 0.0f);
}

TEST(StickmanTeeter, StandingOnAnObstacleCrateTeeters) {
  HeroWorld w;
  // The crate's top is y = 1 and the hero comes down on its middle, so it is the layer and not an
  // edge that makes the hero teeter.
  const std::string crate = HeroWorld::Box("Crate", -3, 0.5f, 1, 1, "Obstacle", "Untagged");
  ASSERT_TRUE(w.Load(EdgeLevel(-3.0f, 1.5f, crate)));
  for (int i = 0; i < 90 && !w.hero().groundCheck()->OnGround(); ++i) w.Frame();
  ASSERT_TRUE(w.hero().groundCheck()->OnGround()) << "the feet sensor counts obstacles";
  EXPECT_FALSE(w.hero().standCheck()->OnGround()) << "the stand sensor counts ground only";
  EXPECT_EQ(w.hero().MyState(), State::StandDanger);
  EXPECT_NEAR(w.position().y, 1.0f, 0.05f);
}

TEST(StickmanTeeter, WalkingOffTheEdgeFalls) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(EdgeLevel(-1.0f, 0.1f)));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  // One second: the edge is reached after about 0.3 s, and the fall of 8 units takes over 0.7 s,
  // so the hero is still in the air at the checks.
  const std::vector<State> seen = Watch(w, 60);
  EXPECT_TRUE(Contains(seen, State::Move));
  EXPECT_FALSE(w.hero().groundCheck()->OnGround());
  EXPECT_LT(w.position().y, -0.5f);
  EXPECT_EQ(w.hero().boxCollider()->friction(), 0.0f);
}

}  // namespace
