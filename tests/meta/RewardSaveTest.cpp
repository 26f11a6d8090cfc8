// A reward that changes several saved keys commits them in one transaction: a kill right after
// the first commit of the change loses nothing of it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FaultyVfs.h"
#include "RewardFixture.h"
#include "meta/ColliderButton.h"
#include "meta/RouletteCtrl.h"
#include "physics/Rigidbody2D.h"
#include "store/PlayerPrefs.h"
#include "store/SettingsStore.h"

namespace {

// One row of the table below. The steps run in field order: `before` writes progress straight into
// the store before the game boots, `panel` opens, then `act` earns the reward with the commit
// limit already armed.
struct SavedChange {
  const char* name;
  std::function<void(SettingsStore&)> before;  // saved progress at launch
  const char* panel;                           // opened on the home screen ("" for none)
  std::function<void(GameHarness&)> act;
  std::vector<std::pair<const char*, int>> ints;  // what the file must hold afterwards
  std::vector<const char*> present;               // keys that must exist afterwards
};

// googletest finds this overload by argument-dependent lookup and prints a failing row by its name
// instead of dumping the bytes of the struct.
void PrintTo(const SavedChange& c, std::ostream* os) { *os << c.name; }

const std::string kRoulette = "/GameController/Canvas/RoulettePanel";

// Presses a button of the world scene through its ColliderButton, since these are not canvas
// buttons that h.Click is given a path for. A failed ASSERT returns only from this helper, so the
// caller carries on.
void PressWorld(GameHarness& h, const std::string& button) {
  GameObject* g = Obj(button);
  ASSERT_NE(g, nullptr) << button;
  g->GetComponent<ColliderButton>()->Press();
  h.Frame();
}

const SavedChange kChanges[] = {
    {"daily hero: streak, date, hero and selection",
     [](SettingsStore& s) {
       // With a streak of 2 saved, the third item is the one to take, and taking it must leave 3.
       s.SetInt("day-rentention", 2);
       s.SetString("day-received", "2026-01-04T00:00:00");
     },
     "/GameController/Canvas/DailyBonusPanel",
     [](GameHarness& h) {
       ASSERT_TRUE(h.Click("/GameController/Canvas/DailyBonusPanel/Panel/Items/Item3/BtnReward"));
       h.Frame();
     },
     {{"day-rentention", 3}, {"hero-opened-Spider", 1}, {"hero-selected", 2}},
     {"day-received"}},
    {"pianist's coin step: price and step",
     [](SettingsStore& s) { s.SetInt("total-coin", 400); },
     "",
     [](GameHarness& h) {
       // The band view is opened first; the pianist's upgrade button belongs to that stage.
       ASSERT_TRUE(h.Click("/GameController/Canvas/Band/BtnBand"));
       h.Frame();
       PressWorld(h, "/GameController/HomeStage/Band/Pianist/BtnUpgrade");
     },
     {{"total-coin", 300}, {"red-unlock", 1}},
     {}},
    {"pianist's third step: step and the band",
     [](SettingsStore& s) {
       // Step 2 is already done, so the press takes 400 - 300 = 100 coins, moves to step 3 and
       // sets the band key, all of which must reach the file together.
       s.SetInt("total-coin", 400);
       s.SetInt("red-unlock", 2);
     },
     "",
     [](GameHarness& h) {
       ASSERT_TRUE(h.Click("/GameController/Canvas/Band/BtnBand"));
       h.Frame();
       PressWorld(h, "/GameController/HomeStage/Band/Pianist/BtnUpgrade");
     },
     {{"total-coin", 100}, {"red-unlock", 3}, {"unlock-band", 1}},
     {}},
    {"free spin: next free time and the coins",
     [](SettingsStore&) {},
     "/GameController/Canvas/RoulettePanel",
     [](GameHarness& h) {
       // Nothing is saved beforehand, so this spin is free, and the 100 starting coins plus 300
       // won make the 400 expected below. The next free time depends on the clock, so only its
       // presence is checked.
       ASSERT_TRUE(h.Click(kRoulette + "/Panel/BtnSpin"));
       h.Frames(2);
       Rigidbody2D* wheel = Obj(kRoulette + "/Panel/WheelFrame/Wheel")->GetComponent<Rigidbody2D>();
       // The random push is cancelled before the angle is set; otherwise the wheel would drift on
       // from 90 degrees and might stop in another sector.
       wheel->SetAngularVelocity(0.0f);
       wheel->SetRotation(90.0f);  // 300 coins
       RouletteCtrl* roulette = Obj(kRoulette)->GetComponent<RouletteCtrl>();
       ASSERT_TRUE(RunUntil(
           h, [roulette] { return !roulette->IsSpinning(); }, 30.0f));
     },
     {{"total-coin", 400}},
     {"next-free-spin"}},
};

class RewardSave : public testing::TestWithParam<SavedChange> {};

TEST_P(RewardSave, SurvivesAKillAfterItsFirstCommit) {
  const SavedChange& c = GetParam();
  // The process id keeps parallel runs apart. The rows of a single run share the directory, so it
  // is emptied before each one.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("stickrun-reward-save-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  FaultyVfs::Install();
  FaultyVfs::Reset();
  {
    SettingsStore store;
    // The VFS has to be chosen before Open, or the commits would not pass through the one that
    // injects failures.
    store.SetVfs(FaultyVfs::kName);
    ASSERT_TRUE(store.Open(dir.string()));
    c.before(store);
    {
      // The harness is declared after the store, so it is destroyed first and the game never
      // outlives the store it saves to.
      GameHarness h;
      ScriptedAds ads;
      ads.autoEarn = true;
      PlayerPrefs::SetStore(&store);
      BootHome(h, c.panel);
      // Armed only after boot, so commits made by the launch do not use up the single one allowed.
      // From here a reward split over two commits loses its second part.
      FaultyVfs::FailAfterCommits(1, SQLITE_IOERR_WRITE);
      c.act(h);
      h.Frames(2);
    }
    PlayerPrefs::SetStore(nullptr);
    // Killed here: what the file holds is all there is.
    FaultyVfs::Reset();
    // A second connection, on the default VFS, opens while the first is still open, so it sees
    // just what was committed and owes nothing to an orderly close.
    SettingsStore after;
    ASSERT_TRUE(after.Open(dir.string()));
    // A missing key reads as -1, which no row expects, so an unsaved value cannot pass.
    for (const auto& [key, value] : c.ints) EXPECT_EQ(after.GetInt(key, -1), value) << key;
    for (const char* key : c.present) EXPECT_TRUE(after.HasKey(key)) << key;
    store.Close();
  }
  std::filesystem::remove_all(dir);
}

// Test names may hold only letters, digits and underscores, so the text before the colon is
// converted: "pianist's coin step: price and step" becomes pianist_s_coin_step. That part must
// differ between rows, as duplicate names are rejected.
INSTANTIATE_TEST_SUITE_P(Rewards, RewardSave, testing::ValuesIn(kChanges), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p && *p != ':'; ++p)
    n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
