// The home screen's stick figures in the booted game: the walking figure and its jump into its
// hole, and the idle variations of the figures' base.
#include <gtest/gtest.h>

#include <set>

#include "GameHarness.h"
#include "anim/SkeletonAnimation.h"
#include "collection/OrangeCtrl.h"
#include "core/GameObject.h"
#include "meta/BoxButton.h"
#include "meta/StickmanMenu.h"

namespace {
const std::string kOrange = "/GameController/Orange";

struct Home {
  GameHarness h;
  OrangeCtrl* orange = nullptr;
  explicit Home(const std::function<void(nlohmann::json&)>& patch = {}) {
    h.Boot(patch);
    // From the first level to the home screen, as a player leaves it.
    h.Frames(150);
    h.Click("/GameController/Canvas/Controller/BtnPause");
    h.Click("/GameController/Canvas/PausePanel/Panel/BtnGiveUp");
    h.Frames(60);
    orange = GameObject::Find(kOrange)->GetComponent<OrangeCtrl>();
  }
  float X() { return orange->transform().position().x; }
  std::string Anim() {
    return GameObject::Find(kOrange + "/Figure")->GetComponent<SkeletonAnimation>()->animationName();
  }
};
}  // namespace

TEST(HomeFigures, TheWalkingFigureWalksToAPointOfItsRangeStandsThenWalksOn) {
  Home w;
  ASSERT_TRUE(w.orange->isMove());
  const float origin = 7.5f;  // where it stands in the scene
  const float target = w.orange->targetX();
  EXPECT_GE(target, origin - 5.0f);
  EXPECT_LE(target, origin + 6.0f);
  const float start = w.X();
  w.h.Frames(30);
  // 1.2 units a second toward the target.
  EXPECT_NEAR(std::fabs(w.X() - start), std::min(0.6f, std::fabs(target - start)), 0.05f);
  EXPECT_EQ(w.Anim(), "Menu Movement/Walk");
  int frames = 0;
  while (w.orange->isMove() && frames < 60 * 12) {
    w.h.Frame();
    ++frames;
  }
  ASSERT_FALSE(w.orange->isMove());
  EXPECT_NEAR(w.X(), target, 0.1f);
  // Standing: idle variations, then on its way again within 5 to 10 s.
  std::set<std::string> seen;
  frames = 0;
  while (!w.orange->isMove() && frames < 60 * 11) {
    seen.insert(w.Anim());
    w.h.Frame();
    ++frames;
  }
  EXPECT_GE(frames, 60 * 5 - 1);
  EXPECT_TRUE(w.orange->isMove());
  EXPECT_TRUE(seen.count("Menu Movement/Idle1"));
  EXPECT_GE(seen.size(), 2u);  // Idle1 and at least one variation
}

TEST(HomeFigures, ATapSendsTheWalkingFigureRunningIntoItsHoleUntilItIsShownAgain) {
  Home w;
  GameObject* hole = GameObject::Find("/GameController/OrangeHole");
  ASSERT_NE(hole, nullptr);
  EXPECT_FALSE(hole->activeSelf());
  int started = 0;
  w.orange->OnSetEvtStart([&started] { ++started; });
  w.orange->gameObject().GetComponent<BoxButton>()->Press();  // the figure's own world-space button
  ASSERT_TRUE(w.orange->moveToIcon());
  const float start = w.X();
  w.h.Frames(12);
  EXPECT_NEAR(std::fabs(w.X() - start), std::min(0.6f, std::fabs(hole->transform().position().x - start)), 0.06f);
  int frames = 0;
  while (!w.orange->startGame() && frames < 60 * 8) {
    w.h.Frame();
    ++frames;
  }
  ASSERT_TRUE(w.orange->startGame());
  EXPECT_NEAR(w.X(), hole->transform().position().x, 0.1f);
  EXPECT_EQ(w.Anim(), "Menu Movement/Jump_In_MineCraft");
  EXPECT_FALSE(hole->activeSelf());
  w.h.Frames(75);  // the 1.1 s jump
  EXPECT_TRUE(hole->activeSelf());
  EXPECT_EQ(started, 1);
  const float at = w.X();
  w.h.Frames(120);
  EXPECT_EQ(w.X(), at);  // it no longer moves
  // Shown again (the home menu comes back): the hole goes, the figure walks.
  w.orange->gameObject().SetActive(false);
  w.orange->gameObject().SetActive(true);
  EXPECT_FALSE(hole->activeSelf());
  EXPECT_TRUE(w.orange->isMove());
  EXPECT_FALSE(w.orange->startGame());
}

TEST(HomeFigures, AFigureOfTheBaseRestsBetweenIdleVariationsUntilUnlocked) {
  Home w([](nlohmann::json& boot) {
    boot["objects"][0]["children"].push_back(
        nlohmann::json::parse(R"({"name": "Figure", "position": [0, -998], "components": [
      {"type": "SkeletonAnimation", "skeletonDataAsset": "hero", "animationName": "Menu Movement/Idle1", "loop": true},
      {"type": "StickmanMenu", "_skeleton": "/GameController/Figure"}]})"));
  });
  auto* skel = GameObject::Find("/GameController/Figure")->GetComponent<SkeletonAnimation>();
  std::set<std::string> seen;
  for (int i = 0; i < 60 * 20; ++i) {
    seen.insert(skel->animationName());
    w.h.Frame();
  }
  EXPECT_TRUE(seen.count("Menu Movement/Idle1"));
  int variations = 0;
  for (int n = 2; n <= 7; ++n) variations += static_cast<int>(seen.count("Menu Movement/Idle" + std::to_string(n)));
  EXPECT_GE(variations, 2);
  EXPECT_EQ(seen.count("Menu Movement/Idle8"), 0u);
}
