#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "vocab/State.h"
#include "player/GroundCheck.h"
#include "player/WallJump.h"
#include "render/Camera.h"

namespace {

std::string Level() {
  return HeroWorld::Box("Ground", 20, -0.5f, 80, 1) + "," + HeroWorld::Start(0, 0.1f) + "," + HeroWorld::Camera() +
         R"(,{"name": "Check", "tag": "CheckPoint", "position": [8, 0.1]},)" + HeroWorld::Hero();
}

// Runs right for `seconds` and stops.
void RunRight(HeroWorld& w, float seconds) {
  w.hero().OnControllMove(1.0f);
  w.Seconds(seconds);
  w.hero().OnStop();
  w.Frame();
}

TEST(StickmanRespawn, ATrapDeathLocksTheStateThenRespawnsAtTheStartGrowing) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  RunRight(w, 0.6f);
  ASSERT_GT(w.position().x, 2.0f);

  w.hero().OnDead();
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_FALSE(w.hero().wallCheck()->gameObject().activeSelf());
  EXPECT_EQ(w.hero().skeleton()->animationName(), "Lose");

  // For two seconds nothing changes the state: setter calls, controls, the hit contract.
  for (int frame = 0; frame < 114; ++frame) {
    w.hero().SetMyState(frame % 2 ? State::Move : State::Idle);
    w.hero().OnControllMove(1.0f);
    w.hero().OnClickJump();
    w.hero().OnBeHit(1, Vector2{1, 0});
    w.Frame();
    ASSERT_EQ(w.hero().MyState(), State::Finish) << "frame " << frame;
  }
  w.hero().OnStop();
  // The respawn: in Jump at the start, shrunk to nothing, kinematic.
  for (int i = 0; i < 10 && w.hero().MyState() == State::Finish; ++i) w.Frame();
  ASSERT_EQ(w.hero().MyState(), State::Jump);
  EXPECT_NEAR(w.position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(w.position().y, 0.1f, 1e-4f);
  EXPECT_TRUE(w.body().isKinematic());
  EXPECT_LT(w.hero().transform().localScale().x, 0.1f);
  EXPECT_TRUE(w.hero().wallCheck()->gameObject().activeSelf());
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->transform().position(), (Vector3{0.0f, 0.1f, -10.0f}));

  // Growing over 0.5 s, kinematic until grown.
  w.Seconds(0.25f);
  const float half = w.hero().transform().localScale().x;
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.95f);
  EXPECT_TRUE(w.body().isKinematic());
  w.Seconds(0.3f);
  EXPECT_EQ(w.hero().transform().localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_FALSE(w.body().isKinematic());
  // Playable again.
  ASSERT_TRUE(w.Settle());
  RunRight(w, 0.3f);
  EXPECT_GT(w.position().x, 0.5f);
}

TEST(StickmanRespawn, RespawnsAtTheLastCheckPoint) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  // What the hero's check-point contact does.
  w.hero().SetOpenDoor(&GameObject::Find("/Check")->transform());
  w.hero().OnBeHit(1, Vector2{-1, 0});
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  w.Seconds(2.1f);
  EXPECT_EQ(w.hero().MyState(), State::Jump);
  EXPECT_NEAR(w.position().x, 8.0f, 1e-4f);
}

TEST(StickmanRespawn, ThePigsBlowRespawnsASecondAfterTheLoseAnimation) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  // Struck while running at full speed.
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.5f);
  w.hero().OnBeHit();
  EXPECT_EQ(w.hero().MyState(), State::Dead);
  TrackEntry* lose = w.hero().skeleton()->animationState()->GetCurrent(0);
  ASSERT_NE(lose, nullptr);
  ASSERT_EQ(lose->animationName(), "Lose");
  const float respawnAt = lose->AnimationDuration() + 1.0f;
  // Input while dead changes nothing: a move press does not run, a release does not stand the
  // hero up (which would cut "Lose" short and lose the respawn), a jump does not jump.
  w.hero().OnControllMove(1.0f);
  w.Frames(3);
  w.hero().OnStop();
  InputMgr relay;
  relay.OnJump();
  relay.OnUpMove();
  EXPECT_EQ(w.hero().MyState(), State::Dead);
  w.Seconds(1.0f);  // the slide of the blow dies out on the ground
  const float x = w.position().x;
  w.Seconds(respawnAt - 1.15f);
  EXPECT_EQ(w.hero().MyState(), State::Dead);
  EXPECT_NEAR(w.position().x, x, 0.05f);
  w.Seconds(0.2f);
  EXPECT_EQ(w.hero().MyState(), State::Jump);
  EXPECT_NEAR(w.position().x, 0.0f, 1e-4f);
  EXPECT_EQ(w.hero().maxAxis(), 0.0f) << "the reset drops the held input";
  // The run after a respawn ramps up from rest again.
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Frame();
  EXPECT_NEAR(w.velocity().x, 5.25f / 12.0f, 1e-3f);
}

TEST(StickmanRespawn, FrozenForASceneAndBack) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  w.hero().OnActiveMe(false);
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_EQ(w.hero().maxAxis(), 0.0f);
  EXPECT_EQ(w.hero().skeleton()->animationName(), "Excited");
  w.Seconds(1.0f);
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  w.hero().OnActiveMe(true);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  EXPECT_EQ(w.hero().MyState(), State::Move);
}

TEST(StickmanRespawn, TheStateSetterIgnoresRepeats) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  ASSERT_EQ(w.hero().MyState(), State::Idle);
  w.hero().SetMyState(State::Coasted);
  EXPECT_EQ(w.hero().prevState(), State::Idle);
  EXPECT_EQ(w.hero().skeleton()->animationName(), "Sit_down");
  w.hero().SetMyState(State::Coasted);
  EXPECT_EQ(w.hero().prevState(), State::Idle) << "a repeat is not a change";
  w.hero().SetMyState(State::Idle);
  EXPECT_EQ(w.hero().prevState(), State::Coasted);
}

}  // namespace
