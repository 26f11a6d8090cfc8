#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "vocab/SaveKeys.h"
#include "meta/DailyItem.h"
#include "meta/DailybonusCtrl.h"
#include "store/PlayerPrefs.h"

namespace {

const std::string kPanel = "/GameController/Canvas/DailyBonusPanel";
const std::string kBadge = "/GameController/Canvas/Menu/BtnDaily/Badge";

std::string Item(int i) { return kPanel + "/Panel/Items/Item" + std::to_string(i + 1); }

DailyItem* ItemAt(int i) {
  GameObject* g = Obj(Item(i));
  return g ? g->GetComponent<DailyItem>() : nullptr;
}

bool Claimable(int i) { return Interactable(Item(i) + "/BtnReward"); }

int ClaimableCount() {
  int n = 0;
  for (int i = 0; i < 7; ++i) n += Claimable(i) ? 1 : 0;
  return n;
}

// Claims item i by its button; false when the button would not take the press.
bool Claim(GameHarness& h, int i) {
  const bool ok = h.Click(Item(i) + "/BtnReward");
  h.Frame();
  return ok;
}

TEST(DailyBonus, FreshInstallOffersTheFirstItemOnceADay) {
  GameHarness h;  // the clock reads 2026-01-05T10:00:00
  BootHome(h, kPanel);
  EXPECT_EQ(SaveKeys::DayReceived().Get(), DateTime::Parse("2026-01-04T00:00:00"));
  EXPECT_TRUE(Active(kBadge));
  EXPECT_TRUE(Claimable(0));
  EXPECT_EQ(ClaimableCount(), 1);

  const int before = Coins();
  ASSERT_TRUE(Claim(h, 0));
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 1);
  EXPECT_EQ(SaveKeys::DayReceived().Get(), DateTime::Parse("2026-01-05T00:00:00"));
  EXPECT_FALSE(Active(kBadge));
  EXPECT_TRUE(Active(Item(0) + "/Clear"));
  EXPECT_TRUE(Active(Item(1) + "/Focus/Next"));
  EXPECT_EQ(ClaimableCount(), 0);
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "source"), "daily_reward");
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "value"), "100");
  EXPECT_EQ(h.LastParam("Daily_Reward", "Day"), "0");

  // A second claim on the same date pays nothing, whichever item is pressed and however.
  EXPECT_FALSE(Claim(h, 0));
  EXPECT_FALSE(Claim(h, 1));
  ItemAt(1)->OnClaim();
  ItemAt(0)->OnClaim();
  SetClock("2026-01-05T23:59:59");
  h.Frame();
  ItemAt(1)->OnClaim();
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 1);
  EXPECT_EQ(h.CountEvents("Daily_Reward"), 1);
}

// Across midnight: the next item becomes claimable by the local date, with the panel open.
TEST(DailyBonus, TheNextItemOpensAtLocalMidnight) {
  GameHarness h;
  SetClock("2026-01-05T23:59:50");
  BootHome(h, kPanel);
  ASSERT_TRUE(Claim(h, 0));
  EXPECT_EQ(ClaimableCount(), 0);
  h.Frames(12 * 60);  // past 00:00 of the 6th
  EXPECT_TRUE(Claimable(1));
  EXPECT_TRUE(Active(kBadge));
  const int before = Coins();
  ASSERT_TRUE(Claim(h, 1));
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(SaveKeys::DayReceived().Get(), DateTime::Parse("2026-01-06T00:00:00"));
}

// Skipped days delay the streak: three days away, the next item is still the one due.
TEST(DailyBonus, SkippedDaysDelayTheStreak) {
  GameHarness h;
  SaveKeys::DayRetention().Set(1);
  SaveKeys::DayReceived().Set(*DateTime::Parse("2026-01-01T00:00:00"));
  BootHome(h, kPanel);
  EXPECT_TRUE(Active(Item(0) + "/Clear"));
  EXPECT_TRUE(Claimable(1));
  EXPECT_EQ(ClaimableCount(), 1);
  const int before = Coins();
  ASSERT_TRUE(Claim(h, 1));
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 2);
}

// A clock set back after a claim: nothing is due.
TEST(DailyBonus, AClockSetBackFindsNothingDue) {
  GameHarness h;
  SaveKeys::DayRetention().Set(1);
  SaveKeys::DayReceived().Set(*DateTime::Parse("2026-01-06T00:00:00"));
  BootHome(h, kPanel);
  EXPECT_EQ(ClaimableCount(), 0);
  EXPECT_FALSE(Active(kBadge));
  EXPECT_TRUE(Active(Item(1) + "/Focus/Next"));
}

// An unreadable saved date counts as never claimed; the streak is kept.
TEST(DailyBonus, AnUnreadableDateReadsAsNeverClaimed) {
  GameHarness h;
  SaveKeys::DayRetention().Set(3);
  PlayerPrefs::SetString("day-received", "31/31/31 25:61");
  BootHome(h, kPanel);
  EXPECT_TRUE(Claimable(3));
  EXPECT_EQ(ClaimableCount(), 1);
  EXPECT_TRUE(Active(kBadge));
  ASSERT_TRUE(Claim(h, 3));
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 4);
}

// The hero and pet items grant their catalogue keys (and still report their coins); after
// the last item the calendar starts again from the first, paying coins for what is owned.
TEST(DailyBonus, SpecialItemsAndTheRestartAfterTheLastItem) {
  GameHarness h;
  SaveKeys::DayRetention().Set(2);
  SaveKeys::DayReceived().Set(*DateTime::Parse("2026-01-04T00:00:00"));
  BootHome(h, kPanel);
  int coins = Coins();
  ASSERT_TRUE(Claim(h, 2));  // the hero
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Spider).Get(), 1);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(HeroType::Spider));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(h.LastParam("earn_virtual_currency", "value"), "300");

  const char* days[] = {"2026-01-06", "2026-01-07", "2026-01-08", "2026-01-09", "2026-01-10"};
  const int pay[] = {200, 250, 0, 500};
  for (int i = 3; i <= 6; ++i) {
    SetClock(std::string(days[i - 3]) + "T09:00:00");
    h.Frame();
    coins = Coins();
    ASSERT_TRUE(Claim(h, i)) << i;
    EXPECT_EQ(Coins() - coins, pay[i - 3]) << i;
  }
  EXPECT_EQ(SaveKeys::PetOpenedByName(PetTypes::Tiger).Get(), 1);
  EXPECT_EQ(SaveKeys::PetOpenedByNumber(PetTypes::Tiger).Get(), 0);
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 7);
  // All seven claimed: nothing more today; tomorrow the first item again.
  EXPECT_EQ(ClaimableCount(), 0);
  EXPECT_TRUE(Active(Item(0) + "/Focus/Next"));
  for (int i = 0; i < 3; ++i) {
    SetClock(std::string(i == 0 ? "2026-01-11" : i == 1 ? "2026-01-12" : "2026-01-13") + "T09:00:00");
    h.Frame();
    ASSERT_TRUE(Claimable(i)) << i;
    coins = Coins();
    ASSERT_TRUE(Claim(h, i)) << i;
    EXPECT_EQ(Coins() - coins, i == 0 ? 100 : i == 1 ? 150 : 300) << i;  // the owned hero pays its coins
  }
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(HeroType::Spider));
  EXPECT_EQ(SaveKeys::DayRetention().Get(), 10);
}

}  // namespace
