/*
 * Plays the game's main controller in a full harness and checks what the player sees, what is
 * saved and which analytics events go out. A test boots the game, steps frames at 1/60 s, clicks
 * buttons by path or calls the controller directly, then reads texts and panels from the object
 * tree. Saved values have to be set after the harness is built and before Boot, since the first
 * frames read them. Levels are stored from zero but shown from one, which explains many pairs of
 * numbers below. One test puts a real store file behind the preferences and makes its disk fail.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "FaultyVfs.h"
#include "GameHarness.h"
#include "anim/Animator.h"
#include "core/GameObject.h"
#include "core/LogCapture.h"
#include "core/Time.h"
#include "game/GameController.h"
#include "vocab/SaveKeys.h"
#include "store/PlayerPrefs.h"
#include "store/SettingsStore.h"
#include "ui/Slider.h"
#include "ui/UIText.h"

namespace {

// A missing object or text component gives a marker with the path, so a failed comparison tells
// which path was wrong.
std::string Text(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  UIText* t = g ? g->GetComponent<UIText>() : nullptr;
  return t ? t->text() : "<missing " + path + ">";
}

// True needs the object and its parents to be active. False can also mean that the path names
// nothing.
bool Active(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

const std::string C = "/GameController/Canvas/";

TEST(GameController, FirstLaunchOpensInsideLevelZero) {
  GameHarness h;
  h.Boot();
  h.Frame();  // the first frame reads the saved values
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->NextCoin(), 100);
  // The saved level is 0, and the label adds one.
  EXPECT_EQ(Text(C + "Menu/TxtLevelMain"), "LEVEL 1");
  EXPECT_EQ(Text(C + "CoinBar/TxtCoin"), "100");
  EXPECT_TRUE(Active(C + "Startup"));
  // The level loads 0.1 s after the first frame (at the boundary of the frame that reaches it).
  const float t0 = Time::time();
  // A little short of 0.1 s, to show that the level is not loaded early.
  h.FramesUntil(t0 + 0.08f);
  EXPECT_NE(h.SceneName(), "0");
  h.FramesUntil(t0 + 0.1f);
  EXPECT_EQ(h.SceneName(), "0");
  EXPECT_TRUE(Active(C + "Controller"));
  EXPECT_EQ(Text(C + "Controller/TxtLevel"), "Level 1");
  EXPECT_EQ(h.CountEvents("level_start"), 1);
  // The event carries the zero-based level, unlike the label just checked.
  EXPECT_EQ(h.LastParam("level_start", "level"), "0");
  // The bar fills over the next 2 s, then the start-up screen goes.
  Slider* bar = GameObject::Find(C + "Startup/Bar")->GetComponent<Slider>();
  ASSERT_NE(bar, nullptr);
  h.FramesUntil(t0 + 1.1f);
  // The fill starts at 0.1 s and takes 2 s, so at 1.1 s it is half done.
  EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
  EXPECT_TRUE(Active(C + "Startup"));
  h.FramesUntil(t0 + 2.1f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_FALSE(Active(C + "Startup"));
}

TEST(GameController, LevelPastTheLastSceneLoopsToSceneZero) {
  GameHarness h;
  // The scenes are numbered 0 to 46, so level 47 wraps to scene 0 and level 93 = 47 + 46 to scene
  // 46, while the label still shows the level itself plus one.
  PlayerPrefs::SetInt("level", 47);
  h.Boot();
  h.Frames(10);
  EXPECT_EQ(h.SceneName(), "0");
  EXPECT_EQ(Text(C + "Controller/TxtLevel"), "Level 48");
  EXPECT_EQ(GameController::Instance()->SceneOfLevel(93), "46");
}

TEST(GameController, TwoCoinChangesWithinOneSecond) {
  GameHarness h;
  h.Boot();
  h.Frames(10);
  GameController* gc = GameController::Instance();
  // The balance goes 100, 150, 130. The second change comes 30 frames later, while the counter is
  // still running towards 150.
  gc->OnChangeCoin(50);
  h.Frames(30);
  gc->OnChangeCoin(-20);
  // Saved at once, without waiting for the counter on screen.
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), 130);
  h.Frame();
  // The second count starts from the first total.
  const int shown = std::stoi(Text(C + "CoinBar/TxtCoin"));
  EXPECT_GE(shown, 130);
  EXPECT_LE(shown, 150);
  h.Frames(60);
  EXPECT_EQ(Text(C + "CoinBar/TxtCoin"), "130");
  EXPECT_EQ(gc->NextCoin(), 130);
  // CurrentCoin still holds 150, the total from which the second count began; NextCoin is the one
  // to read for the balance.
  EXPECT_EQ(gc->CurrentCoin(), 150);
}

TEST(GameController, GiveUpLeavesTheLevelLoadedBehindTheMenu) {
  GameHarness h;
  h.Boot();
  h.Frames(150);
  // 150 frames are 2.5 s, long enough for the start-up screen to be gone before the pause button
  // is clicked.
  h.Click(C + "Controller/BtnPause");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Active(C + "PausePanel"));
  h.Frames(10);
  h.Click(C + "PausePanel/Panel/BtnGiveUp");
  // Giving up has to restore the time scale that the pause set to zero, or later play would stand
  // still.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  h.Frames(60);  // the curtain's middle step at 0.8 s
  EXPECT_TRUE(Active(C + "Menu"));
  EXPECT_FALSE(Active(C + "Controller"));
  EXPECT_FALSE(Active(C + "PausePanel"));
  // The menu covers the level but does not unload it.
  EXPECT_EQ(h.SceneName(), "0");
  h.Frames(180);
  EXPECT_FALSE(Active(C + "Loading"));
}

TEST(GameController, AnEarlierGuideRoutineHidesANewerMessageEarly) {
  GameHarness h;
  h.Boot();
  h.Frames(10);
  GameController* gc = GameController::Instance();
  Animator* guide = GameObject::Find(C + "Guide")->GetComponent<Animator>();
  gc->OnShowAndHideGuide("first");
  h.Frames(30);
  gc->OnShowAndHideGuide("Let's jump on portal");
  EXPECT_TRUE(guide->GetBool("show"));
  EXPECT_EQ(Text(C + "Guide/Bubble/TxtGuide"), "Let's jump on portal");
  h.Frames(31);
  // 61 frames after the first message but only 31 after the second, the guide is already hidden:
  // the routine of the first message ran to its end and closed the newer one.
  EXPECT_FALSE(guide->GetBool("show"));
}

TEST(GameController, EndOfTheFirstLevelWithTenCoins) {
  GameHarness h;
  h.Boot();
  h.Frames(10);
  GameController* gc = GameController::Instance();
  gc->OnShowEndGame(10);
  // The next level is saved in the call itself, with no frame in between.
  EXPECT_EQ(SaveKeys::Level().Get(), 1);
  EXPECT_EQ(gc->NextCoin(), 110);
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), 110);
  EXPECT_TRUE(Active(C + "EndGame"));
  EXPECT_FALSE(Active(C + "Controller"));
  EXPECT_EQ(Text(C + "EndGame/Panel/Reward/TxtCoinReward"), "10");
  // This event reports the level after the increase, so finishing level 0 gives "1".
  EXPECT_EQ(h.LastParam("level_complete", "level"), "1");
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "virtual_currency_name"), "coin");
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "value"), "10");
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "source"), "end_game");
}

// The counter shows the level's coins from their pickup on, on top of the balance; the end of
// the level credits them without counting back; leaving the level drops them from the counter.
TEST(GameController, TheCoinCounterShowsTheLevelsCoinsAsTheyArePickedUp) {
  GameHarness h;
  h.Boot();
  h.Frames(150);
  GameController* gc = GameController::Instance();
  const std::string counter = C + "CoinBar/TxtCoin";
  gc->OnCollectCoin(5);
  EXPECT_EQ(Text(counter), "105");
  float largest = 0.0f;  // the counter's punch
  // The punch rises and falls within a few frames, so the largest scale over ten frames is taken
  // instead of a single sample.
  for (int i = 0; i < 10; ++i, h.Frame())
    largest = std::max(largest, GameObject::Find(counter)->transform().localScale().x);
  EXPECT_GT(largest, 1.1f);
  // The argument is the level's coins so far, not the amount of this pickup: 5 and then 10 give
  // 100 + 10 = 110, not 115.
  gc->OnCollectCoin(10);
  EXPECT_EQ(Text(counter), "110");
  EXPECT_EQ(gc->NextCoin(), 100);  // nothing credited yet
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), 100);
  h.Frames(30);
  EXPECT_EQ(GameObject::Find(counter)->transform().localScale().x, 1.0f);

  // The balance grows from 100 to 110 while the level's coins leave the counter. Looking at 70
  // successive frames catches a dip to 100 or a rise to 120 on the way.
  gc->OnShowEndGame(10);
  for (int i = 0; i < 70; ++i) {
    h.Frame();
    ASSERT_EQ(Text(counter), "110") << "frame " << i;
  }
  EXPECT_EQ(gc->NextCoin(), 110);

  // Next level: a pickup, then giving up drops it from the counter; nothing is credited.
  h.Click(C + "EndGame/Panel/BtnNextLevel");
  h.Frames(120);
  gc->OnCollectCoin(5);
  // The credited balance of 110 plus the 5 coins of the new level, which are dropped again below.
  EXPECT_EQ(Text(counter), "115");
  h.Click(C + "Controller/BtnPause");
  h.Click(C + "PausePanel/Panel/BtnGiveUp");
  h.Frames(90);
  EXPECT_TRUE(Active(C + "Menu"));
  EXPECT_EQ(Text(counter), "110");
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), 110);
}

// Runs the end of a level on a real file whose disk stops working after one commit, then opens the
// file anew. Saving level and coins separately would leave one new and one old value.
TEST(GameController, TheEndOfALevelSavesTheNextLevelAndItsCoinsInOneCommit) {
  // The disk fails right after the first commit of the end of the level (as a kill there would
  // stop it): the saved level and coins must still agree.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("stickrun-endlevel-" + std::to_string(::getpid()));
  // Starts from an empty folder, in case an earlier run with the same process id left one behind.
  std::filesystem::remove_all(dir);
  FaultyVfs::Install();
  FaultyVfs::Reset();
  {
    SettingsStore store;
    // Set before Open, so that the file is opened through the faulty layer.
    store.SetVfs(FaultyVfs::kName);
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetInt("level", 3);
    store.SetInt("total-coin", 500);
    {
      GameHarness h;  // starts on the memory store
      // Put in place before Boot, so that the game starts from level 3 and 500 coins. The store is
      // declared outside this block and so outlives the harness that uses it.
      PlayerPrefs::SetStore(&store);
      h.Boot();
      h.Frames(10);
      // Armed only after the start-up frames, so that their writes do not use up the one commit
      // allowed.
      FaultyVfs::FailAfterCommits(1, SQLITE_IOERR_WRITE);
      GameController::Instance()->OnShowEndGame(105);
      h.Frames(2);
    }
    // The preferences hold a plain pointer to the store, so it is taken back before the store is
    // destroyed.
    PlayerPrefs::SetStore(nullptr);
    // Killed here: what the file holds is all there is.
    FaultyVfs::Reset();
    SettingsStore after;
    // A second store reads the file while the first is still open, so it sees what was committed
    // and not what the first holds in memory.
    ASSERT_TRUE(after.Open(dir.string()));
    EXPECT_EQ(after.GetInt("level"), 4);
    // 500 + 105, together with level 3 + 1: both halves of the same commit.
    EXPECT_EQ(after.GetInt("total-coin"), 605);
    store.Close();
  }
  std::filesystem::remove_all(dir);
}

TEST(GameController, ALevelThatFailsToLoadShowsAMessageAndReturnsHome) {
  // Level 60 of a game told it has 100 levels: its scene does not exist.
  GameHarness h;
  PlayerPrefs::SetInt("level", 60);
  LogCapture capture;
  // Edits the scene's JSON before the game is built from it. With 100 levels allowed, 60 is no
  // longer wrapped to an existing scene.
  h.Boot([](nlohmann::json& doc) { doc["objects"][0]["components"][0]["_totalLevel"] = 100; });
  h.FramesUntil(3.0f);
  EXPECT_TRUE(capture.Contains("Scene load failed", LogLevel::Error));
  EXPECT_TRUE(Active(C + "Menu"));
  EXPECT_FALSE(Active(C + "Controller")) << "no level controls over an empty level";
  // The message names both numbers: 61 as the player counts and 60 as the scene is called.
  EXPECT_EQ(Text(C + "Guide/Bubble/TxtGuide"), "Level 61 could not be loaded (scene \"60\")");
  Animator* guide = GameObject::Find(C + "Guide")->GetComponent<Animator>();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->GetBool("show"));
  // The next level played from the menu loads the same way, and fails the same way.
  ASSERT_TRUE(h.Click(C + "Menu/BtnPlay"));
  h.Frames(120);
  EXPECT_TRUE(Active(C + "Menu"));
  EXPECT_FALSE(Active(C + "Controller"));
}

TEST(GameController, SavedLevelsAtTheLimitsPlayAndGrowWithoutOverflow) {
  struct Case {
    int saved;
    const char* menu;
    int afterEnd;
  };
  // A level is shown as its number plus one, so the largest usable level is one below the int
  // limit of 2147483647. The top row is read as 2147483646 and stays there after an end;
  // 2147483645 can still grow by one; -5 is read as 0 and becomes 1.
  const Case cases[] = {
      {2147483647, "LEVEL 2147483647", 2147483646},
      {2147483646, "LEVEL 2147483647", 2147483646},
      {2147483645, "LEVEL 2147483646", 2147483646},
      {-5, "LEVEL 1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    GameHarness h;
    PlayerPrefs::SetInt("level", c.saved);
    LogCapture capture;
    h.Boot();
    h.Frame();
    EXPECT_EQ(Text(C + "Menu/TxtLevelMain"), c.menu);
    // One warning for a saved value that had to be corrected, at the limit or below zero, and none
    // for the rest.
    EXPECT_EQ(capture.Count("saved \"level\"", LogLevel::Warning), c.saved == 2147483647 || c.saved < 0 ? 1 : 0);
    h.Frames(10);
    GameController::Instance()->OnShowEndGame(1);
    EXPECT_EQ(SaveKeys::Level().Get(), c.afterEnd);
    h.Frames(2);
    // rfind with position 0 tests the beginning of the text alone; together with the search for
    // '-' it rules out a number that wrapped to negative.
    EXPECT_EQ(Text(C + "Controller/TxtLevel").rfind("Level ", 0), 0u);
    EXPECT_EQ(Text(C + "Controller/TxtLevel").find('-'), std::string::npos);
  }
}

TEST(GameController, ASavedBalanceThatIsNegativeOrNotANumberReadsSanely) {
  struct Case {
    const char* name;
    void (*store)();
    int coins;
    bool warned;
  };
  // A negative number gives 0, but text that is no number, negative text and NaN fall back to the
  // starting 100. "250" and 12.0 are still read as 250 and 12. A value of the wrong type is warned
  // about even when it could be read; a missing one is not.
  const Case cases[] = {
      {"missing", [] {}, 100, false},
      {"whole number", [] { PlayerPrefs::SetInt("total-coin", 4321); }, 4321, false},
      {"negative", [] { PlayerPrefs::SetInt("total-coin", -50); }, 0, true},
      {"most negative", [] { PlayerPrefs::SetInt("total-coin", -2147483647 - 1); }, 0, true},
      {"text of a number", [] { PlayerPrefs::SetString("total-coin", "250"); }, 250, true},
      {"text", [] { PlayerPrefs::SetString("total-coin", "lots"); }, 100, true},
      {"negative text", [] { PlayerPrefs::SetString("total-coin", "-7"); }, 100, true},
      {"whole float", [] { PlayerPrefs::SetFloat("total-coin", 12.0f); }, 12, true},
      {"NaN", [] { PlayerPrefs::SetFloat("total-coin", std::numeric_limits<float>::quiet_NaN()); }, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    // Writes into the preferences of the harness just built, so it has to come after h and before
    // Boot.
    c.store();
    LogCapture capture;
    h.Boot();
    h.Frame();
    EXPECT_EQ(GameController::Instance()->NextCoin(), c.coins);
    EXPECT_EQ(Text(C + "CoinBar/TxtCoin"), std::to_string(c.coins));
    EXPECT_EQ(capture.Count("saved \"total-coin\"", LogLevel::Warning), c.warned ? 1 : 0);
  }
}

TEST(GameController, X5BonusValues) {
  // A bonus of 0 marks a row without an exact value: level 109 must lie strictly between 0 and the
  // int limit. From 110 on the result stays at 2147483647 instead of wrapping round.
  const std::pair<int, int> cases[] = {{1, 55},    {3, 60},  {10, 80},          {20, 240},
                                       {30, 1235}, {109, 0}, {110, 2147483647}, {500, 2147483647}};
  for (auto [level, bonus] : cases) {
    if (bonus == 0) {
      EXPECT_LT(GameController::X5Bonus(level), 2147483647) << level;
      EXPECT_GT(GameController::X5Bonus(level), 0) << level;
    } else {
      EXPECT_EQ(GameController::X5Bonus(level), bonus) << level;
    }
  }
}

TEST(GameController, GiftAndRewardSkinRhythmOverTheFirstTenLevels) {
  GameHarness h;
  // The gift and reward-skin panels come with later screens; two plain objects stand in.
  h.Boot([](nlohmann::json& doc) {
    auto& root = doc["objects"][0];
    root["children"].push_back({{"name", "Gift"}, {"active", false}});
    root["children"].push_back({{"name", "RewardSkin"}, {"active", false}});
    for (auto& c : root["components"]) {
      // The new objects are hooked up by path, in the same way as references in a scene file, so
      // their names above must match.
      if (c["type"] == "GameController") {
        c["_pnGift"] = "/GameController/Gift";
        c["_pnRewardSkin"] = "/GameController/RewardSkin";
      }
    }
  });
  h.Frames(10);
  GameController* gc = GameController::Instance();
  GameObject* gift = GameObject::Find("/GameController/Gift");
  GameObject* reward = GameObject::Find("/GameController/RewardSkin");
  ASSERT_NE(gift, nullptr);
  std::vector<int> giftAt;
  std::vector<int> rewardAt;
  for (int i = 1; i <= 10; ++i) {
    // Both panels are hidden before each end, so one that is active afterwards was opened by that
    // very end.
    gift->SetActive(false);
    reward->SetActive(false);
    gc->OnShowEndGame(0);
    // Level() is read after the end has raised it, so the ten rounds give the numbers 1 to 10.
    if (gift->activeSelf()) giftAt.push_back(gc->Level());
    if (reward->activeSelf()) rewardAt.push_back(gc->Level());
  }
  EXPECT_EQ(rewardAt, (std::vector<int>{5, 10}));
  EXPECT_EQ(giftAt, (std::vector<int>{6}));
  // Two less than the ten ends played, so this counter does not simply follow the level.
  EXPECT_EQ(gc->CountEndGame(), 8);
}

}  // namespace

TEST(GameController, TimePlayedKeepsTheFractionOfASecond) {
  GameHarness h;
  h.Boot();
  h.Frame();
  // Taken after the first frame, from which the 0.1 s until the level loads are counted.
  const float t0 = Time::time();
  h.FramesUntil(t0 + 0.1f);  // level 1 starts
  ASSERT_EQ(h.CountEvents("level_start"), 1);
  h.Frames(570);  // 9.5 s
  GameController::Instance()->OnShowEndGame(0);
  // 570 frames of 1/60 s are 9.5 s. Whole seconds would give 9 or 10, both far outside the
  // tolerance, which is a little more than one frame.
  const double played = std::stod(h.LastParam("level_complete", "timeplayed"));
  EXPECT_NEAR(played, 9.5, 0.02);
}
