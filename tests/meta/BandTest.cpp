#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "anim/Animator.h"
#include "anim/SkeletonAnimation.h"
#include "audio/Audio.h"
#include "vocab/SaveKeys.h"
#include "meta/ColliderButton.h"
#include "meta/RedUpgrade.h"
#include "meta/SoundManager.h"
#include "meta/UpgradeCtrl.h"

namespace {

const std::string kBand = "/GameController/HomeStage/Band/";
const std::string kPianist = kBand + "Pianist";

template <class T>
T* At(const std::string& path) {
  GameObject* g = Obj(path);
  return g ? g->GetComponent<T>() : nullptr;
}

std::string Anim(const std::string& musician) {
  auto* s = At<SkeletonAnimation>(musician + "/Stage/Figure");
  return s ? s->animationName() : "<none>";
}

std::string Price(const std::string& musician) { return TextAt(musician + "/BtnUpgrade/Tag/Canvas/TxtPrice"); }

void Upgrade(GameHarness& h, const std::string& musician) {
  At<ColliderButton>(musician + "/BtnUpgrade")->Press();
  h.Frame();
}

// The pianist's ladder: coins 100, ad, coins 300, ad, coins 600 (the scene's Unlock list).
TEST(Band, EachPianoStepChargesItsPriceSavesItAndPlaysFromTheThird) {
  GameHarness h;
  ScriptedAds ads;
  SaveKeys::TotalCoin().Set(400);
  BootHome(h);
  ASSERT_TRUE(h.Click("/GameController/Canvas/Band/BtnBand"));
  h.Frame();
  EXPECT_TRUE(Active(kPianist + "/BtnUpgrade"));
  EXPECT_EQ(Price(kPianist), "100 <sprite=3>");
  EXPECT_TRUE(At<Animator>(kPianist + "/Stage")->GetBool("hint"));

  Upgrade(h, kPianist);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 1);
  EXPECT_TRUE(At<Animator>(kPianist + "/Stage")->IsInState("open-1"));
  EXPECT_EQ(Price(kPianist), "WATCH AD");
  EXPECT_TRUE(Active(kPianist + "/BtnUpgrade/Tag/Canvas/IcAds"));
  EXPECT_EQ(h.LastParam("unlock_band", "color"), "Red");
  EXPECT_EQ(h.LastParam("unlock_band", "step"), "1");

  Upgrade(h, kPianist);  // the ad step: nothing until earned
  ASSERT_EQ(ads.Requests(), 1);
  EXPECT_EQ(ads.types.back(), RewardType::Unlock_Band);
  ads.Close();
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 1);
  Upgrade(h, kPianist);
  ads.Earn();
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 2);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Price(kPianist), "300 <sprite=3>");
  EXPECT_FALSE(SoundManager::Instance()->IsBandPartWanted(1));

  // Exactly the price: the third step leaves 0 coins and the pianist starts to play.
  Audio::ClearRecentPlays();
  Upgrade(h, kPianist);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 3);
  EXPECT_EQ(SaveKeys::UnlockBand().Get(), 1);
  EXPECT_EQ(Anim(kPianist), "Piano/Piano_unlock1");
  EXPECT_TRUE(SoundManager::Instance()->IsBandPartWanted(1));
  EXPECT_EQ(Audio::CountPlays("music_menu"), 1);  // the first musician restarts the menu tune
  h.Frames(3 * 60);
  EXPECT_EQ(Anim(kPianist), "Piano/Piano_idle1");

  Upgrade(h, kPianist);  // ad
  ads.Earn();
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 4);
  EXPECT_EQ(Price(kPianist), "600 <sprite=3>");

  // Not enough coins: the guide says so and nothing changes.
  Upgrade(h, kPianist);
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 4);
  EXPECT_EQ(TextAt("/GameController/Canvas/Guide/Bubble/TxtGuide"), "Not Enough Coin <sprite=4>");
  GameController::Instance()->OnChangeCoin(600);
  Upgrade(h, kPianist);
  EXPECT_EQ(SaveKeys::RedUnlock().Get(), 5);
  EXPECT_EQ(Coins(), 0);
  h.Frames(60);
  EXPECT_FALSE(Active(kPianist + "/BtnUpgrade"));
  for (int i = 0; i < 4; ++i) {
    h.Frames(160);
    const std::string a = Anim(kPianist);
    EXPECT_TRUE(a == "Piano/Piano_idle3" || a == "Piano/Piano_idle4" || a == "Piano/Piano_idle5" ||
                a == "Piano/Piano_unlock3")
        << a;
  }
  // Another musician who starts playing does not restart the tune.
  Audio::ClearRecentPlays();
  Upgrade(h, kBand + "Guitarist1");
  ads.Earn();
  EXPECT_EQ(SaveKeys::CyanUnlock().Get(), 1);
  EXPECT_EQ(Anim(kBand + "Guitarist1"), "Guitar_player1/Guitar_unlock1");
  EXPECT_EQ(Audio::CountPlays("music_menu"), 0);
  EXPECT_EQ(h.LastParam("unlock_band", "color"), "Cyan");
  EXPECT_EQ(h.LastParam("unlock_band", "step"), "0");
}

// A saved step 2: "idle-2", not playing, and the button offers step 2's price.
TEST(Band, ASavedStepShowsItsLookAndPrice) {
  GameHarness h;
  SaveKeys::RedUnlock().Set(2);
  SaveKeys::GreenUnlock().Set(1);
  BootHome(h);
  EXPECT_TRUE(At<Animator>(kPianist + "/Stage")->IsInState("idle-2"));
  EXPECT_EQ(Anim(kPianist), "");
  EXPECT_FALSE(At<RedUpgrade>(kPianist)->HasUnlock());
  ASSERT_TRUE(h.Click("/GameController/Canvas/Band/BtnBand"));
  h.Frame();
  EXPECT_EQ(Price(kPianist), "300 <sprite=3>");
  EXPECT_FALSE(Active(kBand + "Guitarist2/BtnUpgrade"));  // unlocked: no hint
  const std::string g = Anim(kBand + "Guitarist2");
  EXPECT_EQ(g.rfind("Guitar_player2/Guitar_idle", 0), 0u) << g;
  EXPECT_TRUE(SoundManager::Instance()->IsBandPartWanted(5));
  // Close: the hints go, the menu comes back.
  ASSERT_TRUE(h.Click("/GameController/Canvas/Band/BtnBandClose"));
  h.Frames(60);
  EXPECT_FALSE(Active(kPianist + "/BtnUpgrade"));
  EXPECT_FALSE(At<Animator>(kPianist + "/Stage")->GetBool("hint"));
}

// The band's parts keep time with the menu tune: all start with it, and one that joins later
// waits for the next section boundary and plays that section.
TEST(Band, PartsJoinOnTheTunesSectionBoundaries) {
  GameHarness h;
  BootHome(h);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  h.Frames(3 * 60);  // the band screen's loading bar has started the menu tune
  sound->OnPlayMusicMenu(false);
  EXPECT_EQ(sound->BandSection(), 0);
  Audio::ClearRecentPlays();
  sound->OnPlayFXBand(2);
  h.Frames(9 * 60);
  EXPECT_EQ(Audio::CountPlays("band_drums_A"), 0);
  EXPECT_EQ(Audio::CountPlays("band_drums_A2"), 0);
  h.Frames(61);
  EXPECT_EQ(Audio::CountPlays("band_drums_A2"), 1);
  EXPECT_EQ(sound->BandSection(), 1);
  sound->OnPlayFXBand(4);
  h.Frames(10 * 60);
  EXPECT_EQ(Audio::CountPlays("band_drums_B"), 1);
  EXPECT_EQ(Audio::CountPlays("band_guitar_rhythm_B"), 1);
  // The menu tune restarting takes every part back to the first section at once.
  Audio::ClearRecentPlays();
  sound->OnPlayMusicMenu(true);
  EXPECT_EQ(Audio::CountPlays("band_drums_A"), 1);
  EXPECT_EQ(Audio::CountPlays("band_guitar_rhythm_A"), 1);
  // The in-game tune silences the band.
  sound->OnPlayMusicInGame();
  Audio::ClearRecentPlays();
  h.Frames(11 * 60);
  EXPECT_EQ(Audio::CountPlays("band_drums_A2"), 0);
  sound->OnStopFXBand(2);
  EXPECT_FALSE(sound->IsBandPartWanted(2));
}

// The band screen: a loading bar for 2 s, then the menu tune.
TEST(Band, TheBandScreenLoadsForTwoSecondsThenPlaysTheMenuTune) {
  GameHarness h;
  BootHome(h);
  UpgradeCtrl* band = UpgradeCtrl::Instance();
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->IsLoading());
  EXPECT_TRUE(Active("/GameController/Canvas/Band/Loading"));
  Audio::ClearRecentPlays();
  h.Frames(125);
  EXPECT_FALSE(band->IsLoading());
  EXPECT_FALSE(Active("/GameController/Canvas/Band/Loading"));
  EXPECT_EQ(Audio::CountPlays("music_menu"), 1);
}

}  // namespace
