/*
 * Checks the hero's jump on a flat floor: its height, who may trigger it, and what the feet
 * sensor, the state, the friction and the puffs do during the flight. Each test loads the level
 * and lets the hero settle first, because the button and the keys jump only from ground. The tests
 * that need the hero in the air then run frames until the feet sensor lets go. InputMgr is the
 * exception among the triggers, since its jump works without ground, and two tests rely on that.
 */
#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "vocab/State.h"
#include "physics/BoxCollider2D.h"
#include "player/GroundCheck.h"
#include "player/StandCheck.h"
#include "render/ParticleSystem.h"

namespace {

std::string FlatLevel() {
  return HeroWorld::Box("Ground", 20, -0.5f, 80, 1) + "," + HeroWorld::Start(0, 0) + "," + HeroWorld::Camera() + "," +
         HeroWorld::Keys() + "," + HeroWorld::Hero();
}

// Frames until the feet sensor stops reporting ground; false after 1 s.
bool UntilAirborne(HeroWorld& w) {
  // The frame runs before the check because the force needs a physics step: right after the jump
  // call the feet still touch the floor.
  for (int i = 0; i < 60; ++i) {
    w.Frame();
    if (!w.hero().groundCheck()->OnGround()) return true;
  }
  return false;
}

TEST(StickmanJump, TheHeroLoadsWithItsSkeletonAndSensors) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  StickmanCtrl& hero = w.hero();
  ASSERT_NE(hero.skeleton(), nullptr);
  EXPECT_TRUE(hero.skeleton()->valid());
  EXPECT_NE(hero.groundCheck(), nullptr);
  EXPECT_NE(hero.standCheck(), nullptr);
  EXPECT_NE(hero.wallCheck(), nullptr);
  EXPECT_NE(hero.topCheck(), nullptr);
  EXPECT_EQ(hero.jumpFxPool().size(), 5u);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(hero.MyState(), State::Idle);
  EXPECT_TRUE(hero.standCheck()->OnGround());
}

TEST(StickmanJump, JumpFromTheGroundIsOneStepOfForce) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  const float y0 = w.position().y;
  w.hero().OnClickJump();
  EXPECT_EQ(w.hero().MyState(), State::Jump);
  // One physics step of 600 on 1 kg: 600 × 0.02 = 12 units per second upward, less one step
  // of gravity (3 × 9.81 × 0.02).
  float peakVy = 0.0f;
  float peakY = y0;
  // 90 frames are 1.5 s. The flight lasts about 2 × 12 / 29.43 = 0.8 s, so the loop covers the
  // peak and the landing, which the checks after it need.
  for (int i = 0; i < 90; ++i) {
    w.Frame();
    peakVy = std::max(peakVy, w.velocity().y);
    peakY = std::max(peakY, w.position().y);
  }
  EXPECT_NEAR(peakVy, 12.0f - 3.0f * 9.81f * 0.02f, 0.05f);
  // v² / 2g: about 2.4 units.
  EXPECT_NEAR(peakY - y0, 2.45f, 0.15f);
  // Back on the ground.
  EXPECT_TRUE(w.hero().groundCheck()->OnGround());
  EXPECT_NE(w.hero().MyState(), State::Jump);
}

TEST(StickmanJump, NoJumpWithoutGround) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnClickJump();
  ASSERT_TRUE(UntilAirborne(w));
  w.Frames(3);
  // The jump button and the W and space keys need ground.
  const float vy = w.velocity().y;
  // Each of the three inputs gets a frame in which it could act. A jump would add about 12 to the
  // speed, so a speed below vy rules out all of them.
  w.hero().OnClickJump();
  w.Key(KeyCode::W, true);
  w.Frame();
  w.Key(KeyCode::W, false);
  w.Key(KeyCode::Space, true);
  w.Frame();
  w.Key(KeyCode::Space, false);
  w.Frame();
  EXPECT_LT(w.velocity().y, vy) << "only gravity acts in the air";
  EXPECT_EQ(w.hero().MyState(), State::Jump);
}

TEST(StickmanJump, SpaceAndWJumpFromTheGround) {
  for (KeyCode key : {KeyCode::W, KeyCode::Space}) {
    // A new world for each key, so the second key also starts from a hero at rest on the ground.
    HeroWorld w;
    ASSERT_TRUE(w.Load(FlatLevel()));
    ASSERT_TRUE(w.Settle());
    w.Key(key, true);
    w.Frame();
    w.Key(key, false);
    EXPECT_EQ(w.hero().MyState(), State::Jump);
    w.Frames(3);
    // Take-off leaves 11.41 and each further physics step costs 0.59, so two steps later the speed
    // is still 10.23.
    EXPECT_GT(w.velocity().y, 10.0f);
  }
}

TEST(StickmanJump, TouchManagerJumpsEvenInTheAir) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnClickJump();
  ASSERT_TRUE(UntilAirborne(w));
  w.Frames(20);
  const float vy = w.velocity().y;
  // A fresh relay that is given no reference to the hero still reaches it. The force adds to the
  // current speed: 12 less a step or two of gravity is more than 10.
  InputMgr relay;
  relay.OnJump();
  w.Frames(2);
  EXPECT_GT(w.velocity().y, vy + 10.0f);
}

TEST(StickmanJump, ReleaseInTheAirKeepsTheFall) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  w.hero().OnClickJump();
  ASSERT_TRUE(UntilAirborne(w));
  w.Frames(5);
  ASSERT_NEAR(w.velocity().x, 5.25f, 1e-4f);
  // Held input runs in the air too (the frame sets Move whatever the height).
  ASSERT_EQ(w.hero().MyState(), State::Move);
  const float vy = w.velocity().y;
  w.hero().OnStop();
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_EQ(w.velocity().y, vy);
  EXPECT_EQ(w.hero().MyState(), State::Move) << "no ground: no Idle";
  // One more frame shows that the held input is gone too; otherwise this frame would set a run
  // speed again.
  w.Frame();
  EXPECT_EQ(w.velocity().x, 0.0f);
}

TEST(StickmanJump, ReleaseAfterAStandingJumpStaysInJump) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnClickJump();
  ASSERT_TRUE(UntilAirborne(w));
  w.Frames(5);
  const float vy = w.velocity().y;
  // Guards the check below: with a speed near zero, a release that wiped the vertical speed could
  // go unnoticed.
  ASSERT_GT(vy, 1.0f);
  w.hero().OnStop();
  EXPECT_EQ(w.velocity().y, vy);
  EXPECT_EQ(w.hero().MyState(), State::Jump);
}

TEST(StickmanJump, LandingIsReportedOnceWhileStanding) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  int landings = 0;
  int takeOffs = 0;
  // Set after settling, so the first landing of the level is not counted.
  w.hero().groundCheck()->OnSetEvent([&] { ++landings; }, [&] { ++takeOffs; });
  w.Seconds(3.0f);
  EXPECT_EQ(landings, 0);
  EXPECT_EQ(takeOffs, 0);
  EXPECT_TRUE(w.hero().groundCheck()->OnGround());
  // A hop: one take-off, one landing.
  w.hero().OnJump();
  w.Seconds(1.5f);
  EXPECT_EQ(takeOffs, 1);
  EXPECT_EQ(landings, 1);
}

TEST(StickmanJump, TheFrictionSwitchesWithTheGround) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  auto* box = w.hero().boxCollider();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->friction(), 1.0f);
  w.hero().OnJump();
  ASSERT_TRUE(UntilAirborne(w));
  EXPECT_EQ(box->friction(), 0.0f);
  // Long enough for the 0.8 s flight, so the landing has to bring the friction back.
  w.Seconds(1.5f);
  EXPECT_EQ(box->friction(), 1.0f);
}

TEST(StickmanJump, SixQuickJumpsShowFivePuffs) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  // Jumps straight after another, through the touch manager (no ground test).
  for (int i = 0; i < 6; ++i) {
    InputMgr relay;
    relay.OnJump();
    w.Frame();
  }
  int playing = 0;
  // The pool holds five puffs, so the sixth jump has to reuse one that is still playing. Empty
  // entries count as not playing.
  for (const auto& puff : w.hero().jumpFxPool()) playing += puff && puff->isPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 5);
}

}  // namespace
