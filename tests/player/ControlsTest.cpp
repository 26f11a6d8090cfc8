#include <gtest/gtest.h>

#include "GameHarness.h"
#include "HeroWorld.h"
#include "vocab/State.h"
#include "player/GroundCheck.h"
#include "game/KeyboardControls.h"

namespace {

std::string FlatLevel() {
  return HeroWorld::Box("Ground", 20, -0.5f, 80, 1) + "," + HeroWorld::Start(0, 0) + "," + HeroWorld::Camera() + "," +
         HeroWorld::Keys() + "," + HeroWorld::Hero();
}

TEST(InputMgrRelay, DoesNothingBeforeAHeroAndReachesTheNewHeroAfterAReload) {
  HeroWorld w;
  InputMgr relay;
  // No hero yet: every operation is a no-op.
  relay.OnMoveLeft();
  relay.OnMoveRight();
  relay.OnUpMove();
  relay.OnJump();
  EXPECT_FALSE(InputMgr::ActJump);

  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  ASSERT_TRUE(InputMgr::ActJump);
  relay.OnJump();
  EXPECT_EQ(w.hero().MyState(), State::Jump);

  // The level goes: the relay is left pointing at nothing, and does nothing.
  ASSERT_TRUE(w.test().Load(R"({"objects": []})"));
  w.Frame();
  relay.OnJump();
  relay.OnUpMove();
  relay.OnMoveLeft();

  // A new level's hero takes the relay over.
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  relay.OnJump();
  EXPECT_EQ(w.hero().MyState(), State::Jump);
}

TEST(InputMgrRelay, MoveActionsHaveNoEffectAndUpMoveStops) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  InputMgr relay;
  relay.OnMoveRight();
  w.Seconds(0.3f);
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);

  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  relay.OnUpMove();
  EXPECT_EQ(w.velocity().x, 0.0f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  // The stop of the touch manager keeps the held input: the next frame runs again, from rest.
  EXPECT_EQ(w.hero().maxAxis(), 1.0f);
  w.Frame();
  EXPECT_NEAR(w.velocity().x, 5.25f / 12.0f, 1e-3f);
}

TEST(KeyboardControls, ArrowsAndADMoveAndReleaseStops) {
  struct Case {
    KeyCode key;
    float sign;
  };
  for (Case c : {Case{KeyCode::D, 1.0f}, Case{KeyCode::RightArrow, 1.0f}, Case{KeyCode::A, -1.0f},
                 Case{KeyCode::LeftArrow, -1.0f}}) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(FlatLevel()));
    ASSERT_TRUE(w.Settle());
    w.Key(c.key, true);
    w.Seconds(0.5f);
    EXPECT_NEAR(w.velocity().x, c.sign * 5.25f, 1e-4f) << static_cast<int>(c.key);
    EXPECT_EQ(w.hero().facingRight(), c.sign > 0.0f);
    w.Key(c.key, false);
    w.Frames(2);
    EXPECT_EQ(w.velocity().x, 0.0f);
    EXPECT_EQ(w.hero().MyState(), State::Idle);
  }
}

TEST(KeyboardControls, GamepadSouthJumpsOnlyFromTheGround) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.Pad(GamepadButton::South, true);
  w.Frame();
  w.Pad(GamepadButton::South, false);
  EXPECT_EQ(w.hero().MyState(), State::Jump);
  for (int i = 0; i < 60 && w.hero().groundCheck()->OnGround(); ++i) w.Frame();
  w.Frames(10);
  const float vy = w.velocity().y;
  w.Pad(GamepadButton::South, true);
  w.Frames(2);
  EXPECT_LT(w.velocity().y, vy);
}

TEST(KeyboardControls, GamepadStickAndDpadMove) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(FlatLevel()));
  ASSERT_TRUE(w.Settle());
  w.Pad(GamepadButton::DpadLeft, true);
  w.Seconds(0.5f);
  EXPECT_NEAR(w.velocity().x, -5.25f, 1e-4f);
  w.Pad(GamepadButton::DpadLeft, false);
  w.Frames(2);
  EXPECT_EQ(w.velocity().x, 0.0f);
}

// In the game the keyboard controls live in the boot scene and outlast each level's hero: a
// direction held while a level loads, or reloads, runs the new hero without a fresh press.
TEST(KeyboardControls, ADirectionHeldWhileALevelLoadsRunsItsHero) {
  GameHarness h;
  h.Boot();
  Input::Instance().OnKey(KeyCode::RightArrow, true);
  for (const char* scene : {"0", "1"}) {
    h.engine().scenes().LoadScene(scene);
    h.Frames(90);  // loaded, grown, landed and running
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr) << scene;
    StickmanCtrl* hero = player->GetComponent<StickmanCtrl>();
    EXPECT_EQ(hero->MyState(), State::Move) << scene;
    EXPECT_GT(hero->rigidbody()->velocity().x, 5.0f) << scene;
  }
  Input::Instance().OnKey(KeyCode::RightArrow, false);
  h.Frames(2);
  EXPECT_EQ(GameObject::FindWithTag("Player")->GetComponent<StickmanCtrl>()->rigidbody()->velocity().x, 0.0f);
}

}  // namespace
