// The try-skin stand in a level and the reward-skin offer of the end screen.
#include <gtest/gtest.h>

#include "CollectionHost.h"
#include "GameHarness.h"
#include "collection/RewardSkinCtrl.h"
#include "collection/TrySkinCtrl.h"
#include "core/GameObject.h"
#include "game/GameController.h"
#include "player/StickmanCtrl.h"
#include "store/PlayerPrefs.h"
#include "vocab/SaveKeys.h"

namespace {
// Searches anew on each call, so a stand that has been removed gives null instead of an old
// pointer.
TrySkinCtrl* Stand() {
  GameObject* g = GameObject::FindWithTag("TrySkin");
  return g ? g->GetComponent<TrySkinCtrl>() : nullptr;
}

// Level 8 (scene "7") has a stand three units behind the start.
void PlayScene7(GameHarness& h) {
  // The saved level counts from zero: 7 loads scene "7", which is level 8.
  PlayerPrefs::SetInt("level", 7);
  h.Boot();
  h.Frames(30);
  // A failed ASSERT leaves only this helper, and the calling test carries on. That is why the
  // tests check the stand for null themselves.
  ASSERT_EQ(h.SceneName(), "7");
}
}  // namespace

TEST(TrySkin, OffersOnlyHeroesNotOwnedAndIsAbsentWhenAllAreOwned) {
  {
    GameHarness h;
    // Leaves hero 40 as the only one that can be offered, so the result is certain. Its skin
    // number is two higher, hence "Skin42".
    for (int hero = 3; hero <= 53; ++hero) {
      if (hero != 40) SaveKeys::HeroOpened(static_cast<HeroType>(hero)).Set(1);
    }
    PlayScene7(h);
    ASSERT_NE(Stand(), nullptr);
    EXPECT_EQ(Stand()->offered(), 40);
    EXPECT_EQ(Stand()->SkinID, "Skin42");
  }
  {
    GameHarness h;
    // Heroes 0 to 2 are not marked as opened here, and still no stand remains. Offers are
    // therefore drawn from hero 3 upwards.
    for (int hero = 3; hero <= 53; ++hero) SaveKeys::HeroOpened(static_cast<HeroType>(hero)).Set(1);
    PlayScene7(h);
    EXPECT_EQ(Stand(), nullptr);  // the stand removed itself, whatever heroes 0 to 2 are
  }
}

TEST(TrySkin, AFreeStandDressesTheHeroForTheLevelOnContact) {
  GameHarness h;
  PlayScene7(h);
  TrySkinCtrl* stand = Stand();
  ASSERT_NE(stand, nullptr);
  // The test does not fix which hero is offered, so the stand's own skin name is kept for the
  // comparisons after the contact.
  const std::string skin = stand->SkinID;
  // Set by hand so that touching the stand is enough, whatever unlock type the stand had.
  stand->Unlock = UnlockTypes::Free;
  // Walks in the negative direction because the stand is behind the start.
  GameController::Instance()->OnControllMove(-1);
  h.Frames(60);
  GameController::Instance()->OnControllStop();
  StickmanCtrl* hero = GameObject::FindWithTag("Player")->GetComponent<StickmanCtrl>();
  // The hero wears the skin for this level only. The checks below cover the reported event and
  // that the saved selection stays untouched.
  EXPECT_EQ(hero->skinName(), skin);
  EXPECT_FALSE(hero->isDefaulSkin());
  EXPECT_EQ(h.LastParam("try_skin", "hero"), skin);
  EXPECT_EQ(h.LastParam("try_skin", "level"), "7");
  EXPECT_FALSE(stand->gameObject().GetChild(0)->activeSelf());  // the figure is gone
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-selected"));           // nothing is saved
}

TEST(RewardSkin, AtLevelTenOffersTheLevelTenHeroAndOneAdOpensAndSelectsIt) {
  GameHarness h;
  h.Boot();
  h.Frame();
  CollectionHost host;
  host.level = 10;
  GameObject* panel = GameObject::Find("/GameController/Canvas/EndGame/RewardSkin");
  ASSERT_NE(panel, nullptr);
  // The parent has to be active as well. Otherwise the panel would stay inactive in the hierarchy
  // and its controller would not be enabled.
  panel->transform().parent()->gameObject().SetActive(true);
  panel->SetActive(true);
  h.Frame();
  RewardSkinCtrl* offer = panel->GetComponent<RewardSkinCtrl>();
  EXPECT_EQ(offer->offered(), static_cast<int>(HeroType::Squid_Man));
  // The first click plays out an ad that earns nothing, so the hero must remain locked. The second
  // earns the reward, and that single success both opens and selects the hero.
  host.earnAds = false;
  ASSERT_TRUE(h.Click("/GameController/Canvas/EndGame/RewardSkin/BtnWatch"));
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-opened-Squid_Man"));
  host.earnAds = true;
  ASSERT_TRUE(h.Click("/GameController/Canvas/EndGame/RewardSkin/BtnWatch"));
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Squid_Man).Get(), 1);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(HeroType::Squid_Man));
  // Two entries: the unearned request is recorded as well as the earned one.
  EXPECT_EQ(host.adTypes, (std::vector<RewardType>{RewardType::Claim_Skin, RewardType::Claim_Skin}));
  EXPECT_FALSE(panel->FindChild("BtnWatch")->activeSelf());
  // A level with no hero of its own offers nothing.
  host.level = 11;
  // Switching the panel off and on enables the controller again, after which the offer matches the
  // new level.
  panel->SetActive(false);
  panel->SetActive(true);
  // The value -1 means no offer, since 0 is a valid hero number.
  EXPECT_EQ(offer->offered(), -1);
  EXPECT_FALSE(panel->FindChild("BtnWatch")->activeSelf());
}

// Reaches the offer through the game's own end screen, whereas the test above activates the panels
// by hand. Saved level 4 is level 5, as the count starts at zero.
TEST(RewardSkin, TheEndOfLevelFiveShowsTheOffer) {
  GameHarness h;
  PlayerPrefs::SetInt("level", 4);
  h.Boot();
  h.Frames(30);
  GameController::Instance()->OnShowEndGame(0);
  h.Frame();
  GameObject* panel = GameObject::Find("/GameController/Canvas/EndGame/RewardSkin");
  // Looks at the parents too, so it also shows that the end screen itself is open.
  ASSERT_TRUE(panel->activeInHierarchy());
  EXPECT_EQ(panel->GetComponent<RewardSkinCtrl>()->offered(), static_cast<int>(HeroType::Kelly));
}
