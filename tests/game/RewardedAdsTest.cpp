/*
 * Boots the game over an ad network with scripted outcomes, clicks the end panel's and
 * controller's buttons by object path, and checks what each ad result does to the coins, the saved
 * level and the loaded scene. Each case builds its own AdsGame, so its ad script and call log
 * start anew. A test scripts the outcome before its click and then runs frames, since the ad and
 * the scene load take time to play out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameHarness.h"
#include "core/GameObject.h"
#include "game/GameController.h"
#include "vocab/SaveKeys.h"
#include "sdk/AdNetwork.h"
#include "sdk/ScriptedAdNetwork.h"
#include "services/AdsManager.h"
#include "ui/UIText.h"

namespace {

using Show = ScriptedAdNetwork::ShowOutcome;
const std::string C = "/GameController/Canvas/";

// A path that finds nothing counts as inactive, so a false result means either hidden or gone.
bool Active(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

// The boot scene over a scripted network, started at a saved level.
struct AdsGame {
  // The network and the level go in before Boot, because start-up loads its ads from the current
  // network and opens the saved level's scene.
  explicit AdsGame(int level) {
    AdNetwork::SetCurrent(&network);
    SaveKeys::Level().Set(level);
    h.Boot();
    h.Frames(200);  // start-up done, ads loaded
  }
  ~AdsGame() { AdNetwork::SetCurrent(nullptr); }
  GameController& gc() { return *GameController::Instance(); }

  // Declared before h and so destroyed after it: the harness goes down while the network still
  // exists.
  ScriptedAdNetwork network;
  GameHarness h;
};

TEST(RewardedAds, TheX5BonusPaysOnlyWhenEarnedThenLoadsTheNextLevel) {
  struct Case {
    int levelBefore;  // the new level is one more
    int bonus;
  };
  for (const Case c : {Case{0, 55}, Case{2, 60}, Case{9, 80}}) {
    SCOPED_TRACE(c.levelBefore);
    AdsGame g(c.levelBefore);
    g.gc().OnShowEndGame(10);
    // Read after the end panel has opened, so the effect of OnShowEndGame on the coins is already
    // in it and the bonus alone makes up the difference.
    const int balance = g.gc().NextCoin();
    // The button says what it pays.
    GameObject* label = GameObject::Find(C + "EndGame/Panel/BtnX5/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<UIText>()->text(), "+" + std::to_string(c.bonus) + " <sprite=3> <sprite=5>");
    ASSERT_TRUE(g.h.Click(C + "EndGame/Panel/BtnX5"));
    g.h.Frames(120);
    EXPECT_EQ(g.gc().NextCoin(), balance + c.bonus);
    EXPECT_EQ(SaveKeys::TotalCoin().Get(), balance + c.bonus);
    EXPECT_EQ(g.h.SceneName(), std::to_string(c.levelBefore + 1));
    EXPECT_FALSE(Active(C + "EndGame"));
    EXPECT_EQ(g.h.LastParam("ads_reward_show", "type_ads"), "X2_Coin");
  }
}

TEST(RewardedAds, AnX5AdClosedEarlyOrNotFilledLeavesThePanelAsItWas) {
  for (const bool fills : {true, false}) {
    SCOPED_TRACE(fills ? "closed early" : "no fill");
    ScriptedAdNetwork::LoadOutcome load = fills ? ScriptedAdNetwork::LoadOutcome::Fill
                                                : ScriptedAdNetwork::LoadOutcome::NoFill;
    AdsGame g(0);
    g.network.SetDefaultShow(AdFormat::Rewarded, Show::ClosedEarly);
    if (!fills) {
      // Lose the ad loaded at start-up: it is shown and closed before the test's request.
      g.network.SetDefaultLoad(AdFormat::Rewarded, load);
      // This show uses up the loaded ad, and the load that follows gets NoFill, so the button's
      // own request finds nothing to show.
      AdsManager::Instance()->OnShowReward([] {}, RewardType::Spin);
      g.h.Frames(5);
    }
    g.gc().OnShowEndGame(10);
    const int balance = g.gc().NextCoin();
    ASSERT_TRUE(g.h.Click(C + "EndGame/Panel/BtnX5"));
    g.h.Frames(120);
    EXPECT_EQ(g.gc().NextCoin(), balance);
    // The saved level moves on when the end panel opens, before any ad; the scene stays at 0 until
    // the player leaves the panel.
    EXPECT_EQ(SaveKeys::Level().Get(), 1);
    EXPECT_EQ(g.h.SceneName(), "0");
    EXPECT_TRUE(Active(C + "EndGame"));
  }
}

TEST(RewardedAds, SkipLoadsTheNextLevelOnlyWhenTheAdIsEarned) {
  {
    // Each half has its own block, so the first game is torn down before the second one boots.
    AdsGame g(4);
    g.network.SetDefaultShow(AdFormat::Rewarded, Show::ClosedEarly);
    ASSERT_TRUE(g.h.Click(C + "Controller/BtnSkip"));
    g.h.Frames(240);
    EXPECT_EQ(SaveKeys::Level().Get(), 4);
    EXPECT_EQ(g.h.SceneName(), "4");
  }
  {
    AdsGame g(4);
    ASSERT_TRUE(g.h.Click(C + "Controller/BtnSkip"));
    g.h.Frames(240);
    EXPECT_EQ(SaveKeys::Level().Get(), 5);
    EXPECT_EQ(g.h.SceneName(), "5");
    EXPECT_EQ(g.h.LastParam("ads_reward_show", "type_ads"), "Skip_Level");
    EXPECT_EQ(g.network.CountCalls("show interstitial"), 0) << "no interstitial follows a skip";
  }
}

TEST(RewardedAds, TheControllerRequestsInterstitialsAndHidesTheBanner) {
  AdsGame g(0);
  g.h.FramesUntil(40.0f);  // past the cap
  // Drops the calls made during start-up, so the count of 1 below belongs to the button alone.
  g.network.ClearCalls();
  g.gc().OnShowEndGame(3);
  EXPECT_FALSE(g.network.bannerVisible()) << "the end panel hides the banner";
  ASSERT_TRUE(g.h.Click(C + "EndGame/Panel/BtnNextLevel"));
  g.h.Frames(5);
  EXPECT_EQ(g.network.CountCalls("show interstitial"), 1);
}

}  // namespace
