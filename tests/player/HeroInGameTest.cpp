/*
 * Runs the hero inside the booted game rather than a hand-made scene, checking that commands reach
 * it through the game controller. The fixture edits the boot data, boots and waits for level 0
 * before each test. Tests then drive the hero by direct controller calls, on-screen button clicks
 * or queued key events, and read back its state, velocity and the state dump. Key events take
 * effect only once a frame runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GameHarness.h"
#include "HeroWorld.h"
#include "core/StateDump.h"
#include "core/Time.h"
#include "game/GameController.h"
#include "vocab/State.h"
#include "player/GroundCheck.h"

namespace {

const std::string kControls = "/GameController/Canvas/Controller/";

// The boot scene with level 0 loaded and its hero standing at the start.
class HeroInGame : public ::testing::Test {
 protected:
  void SetUp() override {
    _feeder = h.engine().AddSystem(std::make_unique<InputFeeder>());
    h.Boot([](nlohmann::json& boot) {
      GameHarness::WithoutTutorial(boot);  // level 1's move lesson would hide the jump button
      // Escape presses the pause button, or continue on the pause panel.
      for (auto& object : boot["objects"]) {
        if (object.value("name", "") != "GameController") continue;
        for (auto& c : object["components"]) {
          if (c.value("type", "") != "KeyboardControls") continue;
          c["_pauseButton"] = "/GameController/Canvas/Controller/BtnPause";
          c["_continueButton"] = "/GameController/Canvas/PausePanel/Panel/BtnContinue";
        }
      }
    });
    h.FramesUntil(1.5f);
    // A fatal failure in SetUp makes gtest skip the test body, so tests and Vx() can use Hero()
    // without a null check.
    ASSERT_EQ(h.SceneName(), "0");
    ASSERT_NE(Hero(), nullptr);
    ASSERT_TRUE(Hero()->groundCheck()->OnGround());
  }

  // Searches by tag on every call instead of caching, so after a scene reload it finds the hero of
  // the new scene.
  StickmanCtrl* Hero() {
    GameObject* player = GameObject::FindWithTag("Player");
    return player ? player->GetComponent<StickmanCtrl>() : nullptr;
  }
  float Vx() { return Hero()->rigidbody()->velocity().x; }
  // Only queues the event: the feeder delivers it when the next frame begins, then empties its
  // queue.
  void Key(KeyCode key, bool down) {
    _feeder->pending.push_back([key, down](Input& in) { in.OnKey(key, down); });
  }

  GameHarness h;
  InputFeeder* _feeder = nullptr;
};

TEST_F(HeroInGame, TheGameControllerRelaysTheControlsToTheHero) {
  GameController* game = GameController::Instance();
  ASSERT_NE(game, nullptr);
  game->OnControllMove(1.0f);
  h.Frames(12);
  EXPECT_NEAR(Vx(), 5.25f, 1e-4f);
  EXPECT_EQ(Hero()->MyState(), State::Move);
  game->OnControllStop();
  // No frame runs between the stop and these checks, so stopping must clear the velocity and state
  // within the call itself.
  EXPECT_EQ(Vx(), 0.0f);
  EXPECT_EQ(Hero()->MyState(), State::Idle);
  game->OnClickJump();
  EXPECT_EQ(Hero()->MyState(), State::Jump);
}

TEST_F(HeroInGame, TheStateDumpShowsTheHero) {
  GameController::Instance()->OnControllMove(-1.0f);
  h.Frames(30);
  const nlohmann::json hero = StateDump::Collect()["hero"];
  EXPECT_EQ(hero["state"], "Move");
  EXPECT_EQ(hero["facing"], "left");
  EXPECT_NEAR(hero["velocity"][0].get<float>(), -5.25f, 1e-4f);
  // The scale stays positive although the hero faces left, so facing cannot be read from its sign.
  EXPECT_EQ(hero["scale"][0].get<float>(), 1.0f);
}

TEST_F(HeroInGame, OnScreenButtonsSteerTheHero) {
  // A tap on the jump button: down, up, click.
  ASSERT_TRUE(h.Click(kControls + "BtnJump"));
  EXPECT_EQ(Hero()->MyState(), State::Jump);
  h.Frames(90);
  // A tap on the right button moves for the frame it is held, then stops.
  ASSERT_TRUE(h.Click(kControls + "BtnRight"));
  EXPECT_EQ(Hero()->maxAxis(), 0.0f) << "released at once";
}

TEST_F(HeroInGame, KeysGoThroughTheRelayAndEscapePauses) {
  Key(KeyCode::RightArrow, true);
  h.Frames(20);
  EXPECT_NEAR(Vx(), 5.25f, 1e-4f);
  Key(KeyCode::RightArrow, false);
  h.Frames(2);
  EXPECT_EQ(Vx(), 0.0f);

  Key(KeyCode::Escape, true);
  // Press and release get a frame each; queued together, both would be delivered at the start of
  // the same frame.
  h.Frame();
  Key(KeyCode::Escape, false);
  h.Frame();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(GameObject::Find("/GameController/Canvas/PausePanel")->activeInHierarchy());
  // The second Escape arrives while the time scale is 0, so key handling must not depend on scaled
  // time.
  Key(KeyCode::Escape, true);
  h.Frame();
  Key(KeyCode::Escape, false);
  h.Frame();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HeroInGame, ARestartedLevelsHeroTakesTheRelay) {
  ASSERT_TRUE(h.LoadScene("0"));
  h.Frames(90);
  ASSERT_NE(Hero(), nullptr);
  // The controller must now steer the reloaded scene's hero, since Vx() reads that one.
  GameController::Instance()->OnControllMove(-1.0f);
  h.Frames(12);
  EXPECT_NEAR(Vx(), -5.25f, 1e-4f);
}

}  // namespace
