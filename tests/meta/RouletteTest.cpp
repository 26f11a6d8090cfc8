#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RewardFixture.h"
#include "vocab/SaveKeys.h"
#include "meta/RouletteCtrl.h"
#include "physics/Rigidbody2D.h"
#include "store/PlayerPrefs.h"

namespace {

const std::string kPanel = "/GameController/Canvas/RoulettePanel";
const std::string kP = kPanel + "/Panel/";

RouletteCtrl* Roulette() {
  GameObject* g = Obj(kPanel);
  return g ? g->GetComponent<RouletteCtrl>() : nullptr;
}

Rigidbody2D* Wheel() {
  GameObject* g = Obj(kP + "WheelFrame/Wheel");
  return g ? g->GetComponent<Rigidbody2D>() : nullptr;
}

bool SpinOver(GameHarness& h) {
  return RunUntil(
      h, [] { return !Roulette()->IsSpinning(); }, 30.0f);
}

// Presses spin (the ads earn at once) and stops the wheel at `angle` once it turns.
void SpinTo(GameHarness& h, float angle) {
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  ASSERT_TRUE(Roulette()->IsSpinning());
  h.Frames(2);
  Wheel()->SetAngularVelocity(0.0f);
  Wheel()->SetRotation(angle);
  ASSERT_TRUE(SpinOver(h));
}

TEST(Roulette, FirstSpinIsFreeThenTheNextFreeOneWaitsThreeHours) {
  GameHarness h;
  ScriptedAds ads;
  BootHome(h, kPanel);
  ASSERT_NE(Roulette(), nullptr);
  EXPECT_EQ(TextAt(kP + "BtnSpin/Text"), "FREE SPIN");
  EXPECT_EQ(TextAt(kP + "TxtNextTime"), "");
  EXPECT_FALSE(Active(kP + "BtnSpin/IcAds"));
  EXPECT_TRUE(Active("/GameController/Canvas/Menu/BtnSpin/Badge"));

  // The real wheel: one random push, the drag brings it to rest within seconds.
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_FALSE(Interactable(kP + "BtnExit"));
  h.Frames(30);
  EXPECT_GT(std::abs(Wheel()->angularVelocity()), 100.0f);
  ASSERT_TRUE(SpinOver(h));
  EXPECT_EQ(ads.Requests(), 0);
  EXPECT_TRUE(Interactable(kP + "BtnExit"));
  const DateTime spunAt = LocalClock::Now();
  ASSERT_TRUE(SaveKeys::NextFreeSpin().Get().has_value());
  EXPECT_NEAR(static_cast<double>(SaveKeys::NextFreeSpin().Get()->SecondsSince(spunAt)), 3 * 3600.0, 1.0);
  h.Frames(60);
  EXPECT_EQ(TextAt(kP + "BtnSpin/Text"), "WATCH AD");
  EXPECT_EQ(TextAt(kP + "TxtNextTime").rfind("Next Free: 02:59:5", 0), 0u) << TextAt(kP + "TxtNextTime");
  EXPECT_TRUE(Active(kP + "BtnSpin/IcAds"));
  EXPECT_FALSE(Active("/GameController/Canvas/Menu/BtnSpin/Badge"));

  // One second before the time: the press asks for an ad.
  const DateTime due = *SaveKeys::NextFreeSpin().Get();
  LocalClock::UseSimulated(due.AddSeconds(-1));
  h.Frame();
  EXPECT_EQ(TextAt(kP + "TxtNextTime"), "Next Free: 00:00:01");
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  ASSERT_EQ(ads.Requests(), 1);
  EXPECT_EQ(ads.types.back(), RewardType::Spin);

  // At the time: free again, and the badge is back without reopening anything.
  LocalClock::UseSimulated(due);
  ads.Close();
  h.Frame();
  EXPECT_EQ(TextAt(kP + "BtnSpin/Text"), "FREE SPIN");
  EXPECT_TRUE(Active("/GameController/Canvas/Menu/BtnSpin/Badge"));
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_EQ(ads.Requests(), 1);
  EXPECT_TRUE(Roulette()->IsSpinning());
}

// A paid spin: nothing turns until the ad is earned; an ad that ends unearned unlocks the
// button; an earned one spins and leaves the free time alone.
TEST(Roulette, PaidSpinNeedsAnEarnedAdAndKeepsTheFreeTime) {
  GameHarness h;
  ScriptedAds ads;
  const DateTime later = LocalClock::Now().AddHours(2);
  SaveKeys::NextFreeSpin().Set(later);
  BootHome(h, kPanel);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_TRUE(Roulette()->IsSpinning());
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));  // a press while the ad is out is ignored
  EXPECT_EQ(ads.Requests(), 1);
  h.Frames(30);
  EXPECT_EQ(Wheel()->angularVelocity(), 0.0f);
  ads.Close();
  EXPECT_FALSE(Roulette()->IsSpinning());

  const int before = Coins();
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_EQ(ads.Requests(), 2);
  ads.Earn();
  h.Frames(30);
  EXPECT_GT(std::abs(Wheel()->angularVelocity()), 100.0f);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));  // a press during the spin is ignored too
  EXPECT_EQ(ads.Requests(), 2);
  ASSERT_TRUE(SpinOver(h));
  EXPECT_EQ(*SaveKeys::NextFreeSpin().Get(), later);
  const auto sector = RouletteCtrl::SectorOf(Roulette()->WheelAngle());
  EXPECT_EQ(Coins() - before, RouletteCtrl::CoinsOf(sector));
}

// A wheel left locked by an ad that never reported back opens again with the panel.
TEST(Roulette, ReopeningThePanelUnlocksTheWheel) {
  GameHarness h;
  ScriptedAds ads;
  SaveKeys::NextFreeSpin().Set(LocalClock::Now().AddHours(1));
  BootHome(h, kPanel);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  ASSERT_TRUE(Roulette()->IsSpinning());
  Obj(kPanel)->SetActive(false);
  h.Frame();
  Obj(kPanel)->SetActive(true);
  h.Frame();
  EXPECT_FALSE(Roulette()->IsSpinning());
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_EQ(ads.Requests(), 2);
}

struct SectorCase {
  float angle;
  int coins;  // 0: a hero or pet sector
  bool pet;
};

// Each sector pays what the table says, at its middle and at its edges.
TEST(Roulette, EachSectorPaysItsReward) {
  const SectorCase cases[] = {
      {0.0f, 100, false},   {10.0f, 100, false},  {21.9f, 100, false}, {22.1f, 0, true},     {45.0f, 0, true},
      {66.9f, 0, true},     {67.1f, 300, false},  {90.0f, 300, false}, {112.1f, 0, false},   {135.0f, 0, false},
      {180.0f, 250, false}, {201.9f, 250, false}, {225.0f, 0, true},   {247.1f, 200, false}, {270.0f, 200, false},
      {292.9f, 200, false}, {293.1f, 0, false},   {315.0f, 0, false},  {336.9f, 0, false},   {337.1f, 100, false},
      {350.0f, 100, false}, {150.0f, 0, false},   {240.0f, 0, true},
  };
  GameHarness h;
  ScriptedAds ads;
  ads.autoEarn = true;
  BootHome(h, kPanel);
  int heroes = 0;
  int pets = 0;
  for (const SectorCase& c : cases) {
    SCOPED_TRACE(c.angle);
    const int before = Coins();
    SpinTo(h, c.angle);
    EXPECT_NEAR(Roulette()->WheelAngle(), c.angle, 0.01f);
    EXPECT_EQ(Coins() - before, c.coins);
    if (c.coins > 0) {
      EXPECT_TRUE(Active(kPanel + "/PnRewardCoin"));
      EXPECT_EQ(TextAt(kPanel + "/PnRewardCoin/Box/TxtCoinReward"), std::to_string(c.coins));
      EXPECT_EQ(Roulette()->CoinReward(), c.coins);
    } else {
      EXPECT_TRUE(Active(kPanel + "/PnRewardSpecial"));
      EXPECT_EQ(Active(kPanel + "/PnRewardSpecial/SkelPet"), c.pet);
      EXPECT_EQ(Active(kPanel + "/PnRewardSpecial/SkelHero"), !c.pet);
      EXPECT_EQ(TextAt(kPanel + "/PnRewardSpecial/TxtRewardSpecial"),
                std::string("You've got a ") + (c.pet ? "new pet !" : "new skin !"));
      (c.pet ? pets : heroes) += 1;
    }
    Roulette()->OnCloseReward();
  }
  // Heroes in their order, then Default; pets in theirs, then the bee again (by number).
  EXPECT_EQ(heroes, 6);
  for (HeroType hero :
       {HeroType::Spider, HeroType::Iron, HeroType::Sakura, HeroType::Goku, HeroType::Luffy, HeroType::Default}) {
    EXPECT_EQ(SaveKeys::HeroOpened(hero).Get(), 1) << static_cast<int>(hero);
  }
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), 0);  // won, not selected
  EXPECT_EQ(pets, 5);
  for (PetTypes pet : {PetTypes::Bee, PetTypes::Squid, PetTypes::Tiger, PetTypes::Fox}) {
    EXPECT_EQ(SaveKeys::PetOpenedByNumber(pet).Get(), 1) << static_cast<int>(pet);
    EXPECT_EQ(SaveKeys::PetOpenedByName(pet).Get(), 0);
  }
  EXPECT_EQ(Roulette()->PetAvailabel(), PetTypes::Bee);
  EXPECT_EQ(Roulette()->HeroAvailable(), HeroType::Default);
}

// The triple offer adds three times the last win each time its ad is earned, never otherwise.
TEST(Roulette, TripleCoinsOnlyWhenTheAdIsEarned) {
  GameHarness h;
  ScriptedAds ads;
  BootHome(h, kPanel);
  ads.autoEarn = true;
  SpinTo(h, 90.0f);  // 300
  ads.autoEarn = false;
  const int afterWin = Coins();
  const int asked = ads.Requests();
  ASSERT_TRUE(h.Click(kPanel + "/PnRewardCoin/Box/BtnX3"));
  ASSERT_EQ(ads.Requests(), asked + 1);
  EXPECT_EQ(ads.types.back(), RewardType::X2_Coin);
  ads.Close();
  EXPECT_EQ(Coins(), afterWin);
  ASSERT_TRUE(h.Click(kPanel + "/PnRewardCoin/Box/BtnX3"));
  ads.Earn();
  EXPECT_EQ(Coins(), afterWin + 900);
  EXPECT_EQ(SaveKeys::TotalCoin().Get(), afterWin + 900);
}

TEST(Roulette, AnUnreadableSavedTimeMakesTheSpinFree) {
  GameHarness h;
  PlayerPrefs::SetString("next-free-spin", "next tuesday");
  BootHome(h, kPanel);
  EXPECT_EQ(TextAt(kP + "BtnSpin/Text"), "FREE SPIN");
  ASSERT_TRUE(SaveKeys::NextFreeSpin().Get().has_value());
}

}  // namespace
