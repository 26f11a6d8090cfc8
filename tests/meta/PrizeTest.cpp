#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "vocab/SaveKeys.h"
#include "meta/PrizeItem.h"

namespace {

const std::string kPanel = "/GameController/Canvas/BestPrizePanel";

std::string Box(int i) { return kPanel + "/Panel/Row/Prize" + std::to_string(i + 1); }

PrizeItem* BoxAt(int i) {
  GameObject* g = Obj(Box(i));
  return g ? g->GetComponent<PrizeItem>() : nullptr;
}

bool Paid(int i) { return Active(Box(i) + "/Coins") || Active(Box(i) + "/SkelSkin"); }

TEST(BestPrize, TheFirstBoxIsFreeAndTheOthersNeedAnAd) {
  GameHarness h;
  ScriptedAds ads;
  BootHome(h, kPanel);
  h.Frames(60);  // the boxes pop in
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(BoxAt(i)->IsFree());
    EXPECT_EQ(TextAt(Box(i) + "/BtnClaim/Label/Text"), "Claim");
    EXPECT_FALSE(Active(Box(i) + "/BtnClaim/IcAds"));
  }
  const int before = Coins();
  ASSERT_TRUE(h.Click(Box(1) + "/BtnClaim"));
  EXPECT_EQ(ads.Requests(), 0);
  EXPECT_FALSE(Active(Box(1) + "/BtnClaim"));
  h.Frames(50);  // 0.8 s later it pays
  ASSERT_TRUE(Paid(1));
  EXPECT_NE(Active(Box(1) + "/Coins"), Active(Box(1) + "/SkelSkin"));
  if (Active(Box(1) + "/Coins")) {
    const int won = std::stoi(TextAt(Box(1) + "/Coins/TxtCoinReward"));
    EXPECT_GE(won, 200);
    EXPECT_LE(won, 499);
    EXPECT_EQ(Coins(), before + won);
    EXPECT_EQ(h.LastParam("earn_virtual_currency", "source"), "best_prize");
  }
  h.Frames(70);  // the other buttons turn into "Get" with the ad icon
  for (int i : {0, 2}) {
    EXPECT_FALSE(BoxAt(i)->IsFree());
    EXPECT_EQ(TextAt(Box(i) + "/BtnClaim/Label/Text"), "Get");
    EXPECT_TRUE(Active(Box(i) + "/BtnClaim/IcAds"));
    EXPECT_TRUE(Active(Box(i) + "/BtnClaim/AdTag"));
  }

  // The second box: an unearned ad leaves it closed; an earned one opens it.
  const int afterFirst = Coins();
  ASSERT_TRUE(h.Click(Box(0) + "/BtnClaim"));
  ASSERT_EQ(ads.Requests(), 1);
  EXPECT_EQ(ads.types.back(), RewardType::Get_Prize);
  ads.Close();
  h.Frames(60);
  EXPECT_FALSE(BoxAt(0)->HasReward());
  EXPECT_TRUE(Active(Box(0) + "/BtnClaim"));
  EXPECT_EQ(Coins(), afterFirst);
  ASSERT_TRUE(h.Click(Box(0) + "/BtnClaim"));
  ads.Earn();
  h.Frames(60);
  EXPECT_TRUE(BoxAt(0)->HasReward());
  EXPECT_TRUE(Paid(0));
  EXPECT_FALSE(BoxAt(2)->IsFree());  // a paid box does not make the rest free or paid again

  // Reopening resets the row: all closed and free.
  Obj(kPanel)->SetActive(false);
  h.Frame();
  Obj(kPanel)->SetActive(true);
  h.Frames(30);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(BoxAt(i)->IsFree());
    EXPECT_FALSE(BoxAt(i)->HasReward());
    EXPECT_FALSE(Paid(i));
    EXPECT_TRUE(Active(Box(i) + "/Gift"));
  }
}

// Boxes pay coins or a skin, never both; skins go to the first hero not owned yet.
TEST(BestPrize, ABoxPaysCoinsOrASkinNeverBoth) {
  GameHarness h;
  ScriptedAds ads;
  ads.autoEarn = true;
  BootHome(h, kPanel);
  int skins = 0;
  for (int round = 0; round < 12; ++round) {
    Obj(kPanel)->SetActive(false);
    h.Frame();
    Obj(kPanel)->SetActive(true);
    h.Frames(30);
    for (int i = 0; i < 3; ++i) {
      const int before = Coins();
      ASSERT_TRUE(h.Click(Box(i) + "/BtnClaim"));
      h.Frames(60);
      ASSERT_TRUE(Paid(i));
      const bool coins = Active(Box(i) + "/Coins");
      EXPECT_NE(coins, Active(Box(i) + "/SkelSkin"));
      if (coins) {
        EXPECT_EQ(Coins() - before, std::stoi(TextAt(Box(i) + "/Coins/TxtCoinReward")));
      } else {
        EXPECT_EQ(Coins(), before);
        ++skins;
      }
    }
  }
  int owned = 0;
  for (int v = 3; v <= 49; ++v) owned += SaveKeys::HeroOpened(static_cast<HeroType>(v)).Get();
  EXPECT_EQ(owned, skins);
  for (int v = 3; v < 3 + skins; ++v) EXPECT_EQ(SaveKeys::HeroOpened(static_cast<HeroType>(v)).Get(), 1) << v;
}

}  // namespace
