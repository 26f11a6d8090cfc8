// The reward screens with the real ads manager over a scripted network.
#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "vocab/SaveKeys.h"
#include "meta/RouletteCtrl.h"
#include "sdk/AdNetwork.h"
#include "sdk/ScriptedAdNetwork.h"

namespace {

const std::string kPanel = "/GameController/Canvas/RoulettePanel";
const std::string kP = kPanel + "/Panel/";

class RewardAdsTest : public ::testing::Test {
 protected:
  RewardAdsTest() { AdNetwork::SetCurrent(&network); }
  ~RewardAdsTest() override { AdNetwork::SetCurrent(nullptr); }

  RouletteCtrl* Roulette() { return Obj(kPanel)->GetComponent<RouletteCtrl>(); }

  ScriptedAdNetwork network;
  GameHarness h;
};

// A paid spin whose ad is closed early, fails to show, or never fills unlocks the wheel again;
// an earned one spins it.
TEST_F(RewardAdsTest, APaidSpinUnlocksWhenItsAdEndsUnearned) {
  SaveKeys::NextFreeSpin().Set(LocalClock::Now().AddHours(1));
  BootHome(h, kPanel);
  ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, ""));

  network.QueueShow(AdFormat::Rewarded, ScriptedAdNetwork::ShowOutcome::ClosedEarly);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  EXPECT_TRUE(Roulette()->IsSpinning());
  h.Frames(3);
  EXPECT_FALSE(Roulette()->IsSpinning());
  EXPECT_EQ(Roulette()->WheelAngle(), 0.0f);  // the wheel never turned

  h.Frames(3);  // the next ad loads
  network.QueueShow(AdFormat::Rewarded, ScriptedAdNetwork::ShowOutcome::DisplayFail);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  h.Frames(3);
  EXPECT_FALSE(Roulette()->IsSpinning());

  network.SetDefaultLoad(AdFormat::Rewarded, ScriptedAdNetwork::LoadOutcome::NoFill);
  h.Frames(3);
  if (!network.IsReady(AdFormat::Rewarded, "")) {
    ASSERT_TRUE(h.Click(kP + "BtnSpin"));
    EXPECT_FALSE(Roulette()->IsSpinning());  // nothing to show: unlocked at once
  }

  network.SetDefaultLoad(AdFormat::Rewarded, ScriptedAdNetwork::LoadOutcome::Fill);
  network.MakeReady(AdFormat::Rewarded);
  ASSERT_TRUE(h.Click(kP + "BtnSpin"));
  h.Frames(30);
  EXPECT_TRUE(Roulette()->IsSpinning());
  ASSERT_TRUE(RunUntil(
      h, [this] { return !Roulette()->IsSpinning(); }, 30.0f));
  EXPECT_NE(Roulette()->WheelAngle(), 0.0f);
}

}  // namespace
