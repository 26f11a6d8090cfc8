#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/GameObject.h"
#include "game/GameController.h"
#include "world/tutorial/TutotialController.h"
#include "vocab/SaveKeys.h"
#include "player/GroundCheck.h"
#include "player/StickmanCtrl.h"

namespace {

StickmanCtrl* Hero() {
  GameObject* g = GameObject::FindWithTag("Player");
  return g ? g->GetComponent<StickmanCtrl>() : nullptr;
}

// Plays level 1 (scene "0") through the on-screen controls' relay: hold right and jump at the
// gaps and the step, as a player would. The level is finishable and the core loop runs on:
// the end panel, the coins, then the next level.
TEST(LevelPlay, TheFirstLevelCanBeFinishedAndTheNextOneLoads) {
  GameHarness h;
  h.Boot();
  h.Frames(60);  // start-up, the level loads, the hero grows
  ASSERT_EQ(h.SceneName(), "0");
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  ASSERT_NE(Hero(), nullptr);
  gc->OnControllMove(1.0f);
  // Jump zones: before the first gap, before the step, before the second gap.
  const float zones[][2] = {{13.0f, 13.8f}, {23.3f, 24.0f}, {28.2f, 28.9f}};
  int frames = 0;
  int lastJump = -100;
  int lessons = 0;
  int lastLesson = -100;
  while (Hero() && Hero()->MyState() != State::Finish && frames < 60 * 20) {
    StickmanCtrl* hero = Hero();
    const float x = hero->transform().position().x;
    // The lessons: use the control taught, as the wired buttons do, then run on.
    TutotialController* tutorial = TutotialController::Instance();
    if (tutorial && tutorial->lesson() != TutotialController::Lesson::None && frames - lastLesson > 30) {
      switch (tutorial->lesson()) {
        case TutotialController::Lesson::Move: tutorial->OnDoneMove(); break;
        case TutotialController::Lesson::Jump:
          gc->OnClickJump();
          tutorial->OnDoneJump();
          lastJump = frames;
          break;
        case TutotialController::Lesson::Atk:
          gc->OnClickAttack();
          tutorial->OnDoneAtk();
          break;
        case TutotialController::Lesson::None: break;
      }
      lastLesson = frames;
      ++lessons;
    }
    if (frames - lastLesson == 50) gc->OnControllMove(1.0f);
    for (auto& z : zones) {
      // One tap per jump.
      if (x > z[0] && x < z[1] && hero->groundCheck()->OnGround() && frames - lastJump > 20) {
        gc->OnClickJump();
        lastJump = frames;
      }
    }
    h.Frame();
    ++frames;
  }
  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(Hero()->MyState(), State::Finish) << "stopped at x = " << Hero()->transform().position().x;
  EXPECT_EQ(lessons, 3) << "move, jump and the sword";
  gc->OnControllStop();
  const int coins = Hero()->countCoin();
  EXPECT_GT(coins, 0);
  // The win animation, then the end panel with the level's coins.
  h.Frames(60 * 4);
  EXPECT_EQ(SaveKeys::Level().Get(), 1);
  EXPECT_EQ(gc->NextCoin(), 100 + coins);
  GameObject* panel = GameObject::Find("/GameController/Canvas/EndGame");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  // Next: the fish-eye load of scene "1".
  EXPECT_TRUE(h.Click("/GameController/Canvas/EndGame/Panel/BtnNextLevel"));
  h.Frames(10);
  EXPECT_EQ(h.SceneName(), "1");
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_EQ(h.LastParam("level_start", "level"), "1");
}

}  // namespace
