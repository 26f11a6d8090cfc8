// The shop, the hero list and the home carousel in the real interface, with a scripted game
// controller and ad network.
#include <gtest/gtest.h>

#include "CollectionHost.h"
#include "GameHarness.h"
#include "anim/SkeletonAnimation.h"
#include "collection/HeroCtrl.h"
#include "collection/HeroItem.h"
#include "collection/PetShopCtrl.h"
#include "collection/PickSkinCtrl.h"
#include "collection/SkinItem.h"
#include "collection/SkinShopCtrl.h"
#include "collection/WeaponShopCtrl.h"
#include "core/GameObject.h"
#include "vocab/SaveKeys.h"
#include "store/PlayerPrefs.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

namespace {
// These prefixes end in a slash so that a child's name can be appended directly. SkinPanel and
// Heroes are also passed whole to GameObject::Find, so the lookup has to accept a trailing slash.
const std::string C = "/GameController/Canvas/";
const std::string SkinPanel = C + "ShopPanel/Panels/SkinShop/";
const std::string Heroes = C + "HeroesPanel/";

// Takes the parents into account, so an object switched on inside a closed panel counts as not
// active. A path that finds nothing gives false too, so a false result does not tell a hidden
// object from an absent one.
bool Active(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

// Takes the object's own text first, then the first text among its direct children, so a button's
// path works with or without its "/Text" part. Deeper descendants are not searched. When no text
// is found the result names the path, so a failed comparison shows where the lookup went wrong.
std::string Text(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  UIText* t = nullptr;
  if (g) t = g->GetComponent<UIText>();
  for (size_t i = 0; g && !t && i < g->childCount(); ++i) t = g->GetChild(i)->GetComponent<UIText>();
  return t ? t->text() : "<missing " + path + ">";
}

template <class T>
T* Get(const std::string& path) {
  // Returns null both for an absent object and for one without the component. Most callers use the
  // result at once, so a wrong path ends in a null dereference rather than a failed expectation.
  GameObject* g = GameObject::Find(path);
  return g ? g->GetComponent<T>() : nullptr;
}

// A booted game whose controller is replaced by the scripted host once it has woken.
struct Shop {
  GameHarness h;
  // Declared after the harness, so it is destroyed first, while the game is still there. It is a
  // pointer because it may only be built in the constructor's body, after the boot and one frame.
  std::unique_ptr<CollectionHost> host;

  explicit Shop(int coins = 100, int level = 0) {
    h.Boot();
    h.Frame();
    host = std::make_unique<CollectionHost>();
    host->coins = coins;
    host->level = level;
  }
  // The frame after the activation lets the panel start up and fill itself before a test reads or
  // clicks it.
  void Open(const std::string& panel) {
    GameObject::Find(C + panel)->SetActive(true);
    h.Frame();
  }
  // The catalogue tile showing a hero in the current tab, or "" when it is not shown.
  std::string TileOf(HeroType hero) {
    // The result follows the tab in view, so the right tab must be clicked first. Hidden tiles are
    // skipped because they may still hold an entry. The name returned is meant to be appended to
    // the "Grid/" path.
    SkinShopCtrl* shop = Get<SkinShopCtrl>(SkinPanel);
    for (SkinItem* tile : shop->tiles()) {
      if (tile->gameObject().activeSelf() && tile->entry().TypeHero == hero) return tile->gameObject().name();
    }
    return "";
  }
};

const HeroType kCheapest = HeroType::Captain;  // the first Coin hero, 300 coins
}  // namespace

TEST(SkinShop, BuyingByCoinsNeedsThePriceAndPaysItOnce) {
  // One coin short of the price of 300. The first tap must be refused, and raising the balance to
  // exactly 300 later shows that the bare price is enough.
  Shop s(299);
  s.Open("ShopPanel");
  EXPECT_EQ(Get<SkinShopCtrl>(SkinPanel)->detail()->TypeHero, kCheapest);
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyCoin/Text"), "300");
  EXPECT_EQ(Text(SkinPanel + "Detail/Name"), "Tin Lancer");

  // The click itself succeeds even though the purchase is refused. The refusal shows in the
  // message, and in the absence of a coin change, a save key and a spend event.
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyCoin"));
  EXPECT_EQ(s.host->guides, std::vector<std::string>{"Not Enough Coin !"});
  EXPECT_TRUE(s.host->coinChanges.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-opened-Captain"));
  EXPECT_EQ(s.h.CountEvents("spend_virtual_currency"), 0);

  s.host->coins = 300;
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyCoin"));
  EXPECT_EQ(s.host->coinChanges, std::vector<int>{-300});
  EXPECT_EQ(SaveKeys::HeroOpened(kCheapest).Get(), 1);
  // The shop selects a hero as it is bought. The hero list, tested below, leaves the selection
  // alone until a second tap.
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(kCheapest));
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "value"), "300");
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "item_name"), "buy_skin");
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "virtual_currency_name"), "coin");
  EXPECT_EQ(s.h.LastParam("unlock_skin", "hero"), "Captain");
  // Bought: the badge replaces the buy button, the tile loses its lock, a second tap is gone.
  EXPECT_TRUE(Active(SkinPanel + "Detail/Selected"));
  EXPECT_FALSE(Active(SkinPanel + "Detail/BtnBuyCoin"));
  EXPECT_FALSE(Active(SkinPanel + "Grid/" + s.TileOf(kCheapest) + "/Lock"));
  // Click reports false for the button that is now hidden, and the single recorded coin change
  // confirms that nothing was paid twice.
  EXPECT_FALSE(s.h.Click(SkinPanel + "Detail/BtnBuyCoin"));
  EXPECT_EQ(s.host->coinChanges.size(), 1u);
}

TEST(SkinShop, AnAdsHeroNeedsAsManyEarnedAdsAsItsPrice) {
  Shop s;
  s.Open("ShopPanel");
  ASSERT_TRUE(s.h.Click(SkinPanel + "Tabs/TabAds"));
  // The Ads tab's heroes in catalogue order; "Bunny" costs 3 ads.
  SkinShopCtrl* shop = Get<SkinShopCtrl>(SkinPanel);
  ASSERT_TRUE(s.h.Click(SkinPanel + "Grid/" + s.TileOf(HeroType::Bunny)));
  ASSERT_EQ(shop->detail()->TypeHero, HeroType::Bunny);
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyAds/Text"), "0/3");

  s.host->earnAds = false;  // closed before the reward: nothing changes
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyAds"));
  EXPECT_EQ(SaveKeys::HeroAds(HeroType::Bunny).Get(), 0);
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyAds/Text"), "0/3");

  s.host->earnAds = true;
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyAds"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyAds"));
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyAds/Text"), "2/3");
  EXPECT_EQ(SaveKeys::HeroAds(HeroType::Bunny).Get(), 2);
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Bunny).Get(), 0);
  // The third earned ad reaches the price of 3, so this tap opens and selects the hero instead of
  // showing "3/3".
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyAds"));
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Bunny).Get(), 1);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(HeroType::Bunny));
  EXPECT_EQ(SaveKeys::HeroAds(HeroType::Bunny).Get(), 2);  // the shop does not write the last count
  // Four requests for a price of three: the ad closed before its reward was requested as well, but
  // it did not count.
  EXPECT_EQ(s.host->adTypes, std::vector<RewardType>(4, RewardType::Unlock_Hero));
  EXPECT_TRUE(s.host->coinChanges.empty());
}

TEST(SkinShop, ALevelHeroWaitsForItsLevelThenTakesOneAd) {
  // Level 9 is one below the hero's price of 10, which for this unlock type is a level and not an
  // amount of coins.
  Shop s(100, 9);
  s.Open("ShopPanel");
  ASSERT_TRUE(s.h.Click(SkinPanel + "Tabs/TabLevel"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Grid/" + s.TileOf(HeroType::Squid_Man)));  // Price 10
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyLevel/Text"), "Unlock lv.10");
  EXPECT_FALSE(Active(SkinPanel + "Detail/BtnBuyLevel/Ad"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyLevel"));
  EXPECT_EQ(s.host->guides, std::vector<std::string>{"Unlock hero at lv.10 !"});
  EXPECT_TRUE(s.host->adTypes.empty());
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Squid_Man).Get(), 0);

  s.host->level = 10;
  // The level is a plain field of the host, and setting it redraws nothing. Tapping the tile again
  // makes the detail read the new level.
  ASSERT_TRUE(s.h.Click(SkinPanel + "Grid/" + s.TileOf(HeroType::Squid_Man)));
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyLevel/Text"), "Get");
  EXPECT_TRUE(Active(SkinPanel + "Detail/BtnBuyLevel/Ad"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyLevel"));
  // Exactly one ad, of the claim type and not the Unlock_Hero type that the Ads tab requests. The
  // earlier tap at level 9 requested none.
  EXPECT_EQ(s.host->adTypes, std::vector<RewardType>{RewardType::Claim_Skin});
  EXPECT_EQ(SaveKeys::HeroOpened(HeroType::Squid_Man).Get(), 1);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(HeroType::Squid_Man));
}

TEST(SkinShop, AnEmptyTabShowsAnEmptyDetailWithNoBuyButton) {
  // A catalogue with coin heroes only: the Ads tab lists nothing.
  ConfigCharacters coinOnly;
  // The last value of each entry is its price, here 300 coins for the second one. The catalogue is
  // declared before the Shop, so it outlives the game that is given it.
  coinOnly.TotalSkins = {{"Sticky", UnlockTypes::Premium, HeroType::Default, 0, 0},
                         {"Tin Lancer", UnlockTypes::Coin, HeroType::Captain, 0, 300}};
  Shop s;
  // The catalogue has to be replaced before the panel is opened, so that the first fill of the
  // tiles already uses it.
  Get<SkinShopCtrl>(SkinPanel)->SetConfig(coinOnly);
  s.Open("ShopPanel");
  // The coin tab has a detail to begin with, so the null found after the switch must come from the
  // empty Ads tab and not from a shop that never filled.
  ASSERT_NE(Get<SkinShopCtrl>(SkinPanel)->detail(), nullptr);
  ASSERT_TRUE(s.h.Click(SkinPanel + "Tabs/TabAds"));
  EXPECT_EQ(Get<SkinShopCtrl>(SkinPanel)->detail(), nullptr);
  for (const char* part : {"BtnBuyCoin", "BtnBuyAds", "BtnBuyLevel", "BtnBuyOther", "Selected", "Main"}) {
    EXPECT_FALSE(Active(SkinPanel + "Detail/" + part)) << part;
  }
  EXPECT_EQ(Text(SkinPanel + "Detail/Name"), "");
  // Nothing was selected or bought by the switch.
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-selected"));
  // The Other tab shows the default hero owned.
  ASSERT_TRUE(s.h.Click(SkinPanel + "Tabs/TabOther"));
  EXPECT_EQ(Get<SkinShopCtrl>(SkinPanel)->detail()->TypeHero, HeroType::Default);
  EXPECT_TRUE(Active(SkinPanel + "Detail/Selected"));
}

TEST(SkinShop, SpinAndDailyHeroesSendThePlayerToTheirScreens) {
  Shop s;
  s.Open("ShopPanel");
  ASSERT_TRUE(s.h.Click(SkinPanel + "Tabs/TabOther"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Grid/" + s.TileOf(HeroType::Spider)));  // Daily_Reward
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyOther"), "Find in Reward");
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyOther"));
  ASSERT_TRUE(s.h.Click(SkinPanel + "Grid/" + s.TileOf(HeroType::Iron)));  // Spin
  EXPECT_EQ(Text(SkinPanel + "Detail/BtnBuyOther"), "Find in Spin");
  ASSERT_TRUE(s.h.Click(SkinPanel + "Detail/BtnBuyOther"));
  // One visit to each screen from two taps on the same button shows that its target follows the
  // unlock type of the hero in the detail.
  EXPECT_EQ(s.host->toReward, 1);
  EXPECT_EQ(s.host->toSpin, 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-opened-Spider"));
}

TEST(HeroList, BuyingLeavesTheSelectionAndSelectingWritesIt) {
  Shop s(1000);
  s.Open("HeroesPanel");
  HeroCtrl* list = Get<HeroCtrl>(Heroes);
  // The list has a fixed set of 20 rows that the tabs share. A tab with fewer heroes hides the
  // rest, so code that walks the rows must check activeSelf.
  ASSERT_EQ(list->rows().size(), 20u);
  HeroItem* first = list->rows()[0];
  ASSERT_EQ(first->entry().TypeHero, kCheapest);
  EXPECT_EQ(first->priceText(), "300 <sprite=3>");
  ASSERT_TRUE(s.h.Click(Heroes + "List/Row0/BtnAction"));
  EXPECT_EQ(s.host->coinChanges, std::vector<int>{-300});
  EXPECT_EQ(SaveKeys::HeroOpened(kCheapest).Get(), 1);
  // Buying here writes the opened key but no selection, so the label becomes "SELECT" and the next
  // tap on the same button selects without paying again.
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-selected"));
  EXPECT_EQ(first->priceText(), "SELECT");
  EXPECT_EQ(s.h.LastParam("unlock_hero", "hero"), "Captain");
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "item_name"), "buy_skin");

  ASSERT_TRUE(s.h.Click(Heroes + "List/Row0/BtnAction"));
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), static_cast<int>(kCheapest));
  EXPECT_EQ(first->priceText(), "SELECTED");
  EXPECT_TRUE(first->frameShown());
  EXPECT_EQ(s.h.LastParam("hero_selected", "hero"), "Captain");
  EXPECT_EQ(s.host->coinChanges.size(), 1u);

  // Too few coins for the next one: the message, nothing else.
  s.host->coins = 10;
  ASSERT_TRUE(s.h.Click(Heroes + "List/Row1/BtnAction"));
  EXPECT_EQ(s.host->guides, std::vector<std::string>{"Not Enough Coin <sprite=3>"});
  EXPECT_EQ(SaveKeys::HeroOpened(list->rows()[1]->entry().TypeHero).Get(), 0);
}

TEST(HeroList, AdsCountsAndLevelGatesShowOnTheRows) {
  Shop s(100, 9);
  s.Open("HeroesPanel");
  HeroCtrl* list = Get<HeroCtrl>(Heroes);
  ASSERT_TRUE(s.h.Click(Heroes + "Tabs/TabAds"));
  // Stays at -1 when no visible row shows the hero, and the assertion after the loop then stops
  // the test before the index is used.
  int bunny = -1;
  for (int i = 0; i < 20; ++i) {
    if (list->rows()[i]->gameObject().activeSelf() && list->rows()[i]->entry().TypeHero == HeroType::Bunny) bunny = i;
  }
  ASSERT_GE(bunny, 0);
  HeroItem* row = list->rows()[bunny];
  const std::string button = Heroes + "List/Row" + std::to_string(bunny) + "/BtnAction";
  EXPECT_EQ(row->priceText(), "0/3");
  EXPECT_TRUE(row->adMarkShown());
  ASSERT_TRUE(s.h.Click(button));
  ASSERT_TRUE(s.h.Click(button));
  // The label has spaces around the slash once an ad has been counted, while the untouched row
  // reads "0/3". Both spellings are expected.
  EXPECT_EQ(row->priceText(), "2 / 3");
  ASSERT_TRUE(s.h.Click(button));
  EXPECT_TRUE(row->IsOpen);
  EXPECT_EQ(SaveKeys::HeroAds(HeroType::Bunny).Get(), 3);  // the list writes every count
  EXPECT_FALSE(row->adMarkShown());

  ASSERT_TRUE(s.h.Click(Heroes + "Tabs/TabLevel"));
  // This row served another hero in the Ads tab. The pointer remains usable through the second tab
  // click below, because the row is refilled in place.
  HeroItem* lv10 = list->rows()[1];
  ASSERT_EQ(lv10->entry().Price, 10);
  EXPECT_EQ(lv10->priceText(), "Unlock at lv.10");
  ASSERT_TRUE(s.h.Click(Heroes + "List/Row1/BtnAction"));
  EXPECT_EQ(s.host->guides.back(), "Unlock at Level 10");
  // Bunny's ads are already on record, so the level hero's single ad is measured as a difference.
  const size_t ads = s.host->adTypes.size();
  s.host->level = 10;
  // Clicking the open tab again refills its rows, which is how they pick up the new level.
  ASSERT_TRUE(s.h.Click(Heroes + "Tabs/TabLevel"));
  EXPECT_EQ(lv10->priceText(), "0 / 1");
  EXPECT_TRUE(lv10->adMarkShown());
  ASSERT_TRUE(s.h.Click(Heroes + "List/Row1/BtnAction"));
  EXPECT_EQ(s.host->adTypes.size(), ads + 1);
  EXPECT_TRUE(lv10->IsOpen);
}

TEST(HeroList, TheOtherTabMixesPremiumSpinAndDailyInCatalogueOrder) {
  Shop s;
  s.Open("HeroesPanel");
  ASSERT_TRUE(s.h.Click(Heroes + "Tabs/TabOther"));
  HeroCtrl* list = Get<HeroCtrl>(Heroes);
  // Collecting the visible rows in order and comparing the whole list catches an extra row, a lost
  // one and a changed order alike.
  std::vector<HeroType> shown;
  for (HeroItem* row : list->rows()) {
    if (row->gameObject().activeSelf()) shown.push_back(row->entry().TypeHero);
  }
  const std::vector<HeroType> expected = {HeroType::Default, HeroType::Spider, HeroType::Iron,
                                          HeroType::Luffy,   HeroType::Goku,   HeroType::Sakura};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(list->rows()[0]->priceText(), "SELECTED");  // the default hero, selected on a fresh install
  EXPECT_EQ(list->rows()[1]->priceText(), "Find in Reward");
  EXPECT_EQ(list->rows()[2]->priceText(), "Find in Spin");
  ASSERT_TRUE(s.h.Click(Heroes + "BtnBack"));
  EXPECT_FALSE(Active(Heroes));
}

TEST(WeaponShop, BuyingAWeaponSelectsItAndOpeningAnOwnedOneToo) {
  Shop s(1000);
  s.Open("ShopPanel");
  ASSERT_TRUE(s.h.Click(C + "ShopPanel/Categories/BtnWeapons"));
  s.h.Frame();
  const std::string W = C + "ShopPanel/Panels/WeaponShop/";
  EXPECT_FALSE(Active(SkinPanel));
  WeaponShopCtrl* shop = Get<WeaponShopCtrl>(W);
  ASSERT_NE(shop->detail(), nullptr);
  EXPECT_EQ(shop->detail()->TypeWeapon, WeaponType::Wp2);
  ASSERT_TRUE(s.h.Click(W + "Detail/BtnBuyCoin"));
  EXPECT_EQ(s.host->coinChanges, std::vector<int>{-200});
  EXPECT_EQ(SaveKeys::WeaponOpened(WeaponType::Wp2).Get(), 1);
  EXPECT_EQ(SaveKeys::WeaponSelected().Get(), 2);
  EXPECT_EQ(s.h.LastParam("unlock_weapon", "weapon"), "Wp2");
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "item_name"), "buy_weapon");
  // Tabs only swap backgrounds here: no second child is touched.
  ASSERT_TRUE(s.h.Click(W + "Tabs/TabAds"));
  EXPECT_FALSE(Active(W + "Tabs/TabAds/Mark"));
  // Ownership is written straight to the save, which the open shop does not notice. Tapping the
  // tab again shows the owned weapon, and showing it moves the selection from 2 to 8.
  SaveKeys::WeaponOpened(WeaponType::Wp8).Set(1);
  ASSERT_TRUE(s.h.Click(W + "Tabs/TabAds"));  // Wp8 is the first Ads weapon, now owned
  EXPECT_EQ(SaveKeys::WeaponSelected().Get(), 8);
  EXPECT_TRUE(Active(W + "Detail/Selected"));
}

TEST(PetShop, BuyingAPetSelectsItUnderTheNameForm) {
  Shop s(1000);
  s.Open("ShopPanel");
  ASSERT_TRUE(s.h.Click(C + "ShopPanel/Categories/BtnPets"));
  s.h.Frame();
  const std::string P = C + "ShopPanel/Panels/PetShop/";
  PetShopCtrl* shop = Get<PetShopCtrl>(P);
  ASSERT_EQ(shop->detail()->TypePet, PetTypes::Chicken);
  ASSERT_TRUE(s.h.Click(P + "Detail/BtnBuyCoin"));
  EXPECT_EQ(s.host->coinChanges, std::vector<int>{-300});
  // The shop saves a pet under its name, while the pet panel uses its number. The two keys are
  // independent, so a pet opened under one form remains locked under the other.
  EXPECT_TRUE(PlayerPrefs::HasKey("pet-opened-Chicken"));
  EXPECT_FALSE(PlayerPrefs::HasKey("pet-opened-3"));
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 3);
  EXPECT_EQ(s.h.LastParam("unlock_pet", "pet"), "Chicken");
  EXPECT_EQ(s.h.LastParam("spend_virtual_currency", "item_name"), "buy_pet");
  // A pet opened by the roulette (number form) is still locked here.
  SaveKeys::PetOpenedByNumber(PetTypes::Pig).Set(1);
  // Tapping the tab refills the tiles after the save was changed, so the lock checked below
  // reflects the number key already being set.
  ASSERT_TRUE(s.h.Click(P + "Tabs/TabCoin"));
  ASSERT_EQ(shop->detail()->TypePet, PetTypes::Chicken);
  EXPECT_TRUE(Active(P + "Grid/Tile1/Lock"));  // Pig, the second Coin pet
}

TEST(PickSkin, StepsThroughEveryHeroAndSelectsOwnedOnes) {
  Shop s;
  PickSkinCtrl* pick = Get<PickSkinCtrl>(C + "Menu/PickSkin");
  ASSERT_NE(pick, nullptr);
  s.Open("Menu");
  // The ID runs on without wrapping, and the hero shown fits its remainder by 54: 5400 gives 0,
  // 5399 gives 53 and 5401 gives 1. Starting high leaves room to step backwards without going
  // negative.
  EXPECT_EQ(pick->currentID(), 5400);
  EXPECT_EQ(pick->shownHero(), 0);
  EXPECT_FALSE(pick->tryButtonShown());
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnPrev"));
  EXPECT_EQ(pick->currentID(), 5399);
  EXPECT_EQ(pick->shownHero(), 53);
  EXPECT_TRUE(pick->tryButtonShown());
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), 0);  // a hero not owned leaves the selection
  // Stepping onto an owned hero selects it at once.
  SaveKeys::HeroOpened(HeroType::Iron).Set(1);
  // Two steps from 5399 pass the default hero at 5400 and land on Iron at 5401.
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnNext"));
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnNext"));
  EXPECT_EQ(pick->shownHero(), 1);
  EXPECT_EQ(SaveKeys::HeroSelected().Get(), 1);
  EXPECT_FALSE(pick->tryButtonShown());
}

TEST(PickSkin, ATryLastsUntilTheNextCelebrationAndNeedsAnEarnedAd) {
  Shop s;
  PickSkinCtrl* pick = Get<PickSkinCtrl>(C + "Menu/PickSkin");
  s.Open("Menu");
  // Twelve steps from 5400 reach 5412, which shows hero 12.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnNext"));
  ASSERT_EQ(pick->shownHero(), 12);
  s.host->earnAds = false;
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnTry"));
  EXPECT_FALSE(s.host->hasTrySkin);
  EXPECT_TRUE(pick->tryButtonShown());
  s.host->earnAds = true;
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnTry"));
  EXPECT_EQ(s.host->trySkin, 12);
  EXPECT_EQ(s.host->adTypes.back(), RewardType::Try_Skin);
  EXPECT_EQ(s.h.LastParam("try_skin", "hero"), "Lee");
  EXPECT_FALSE(pick->tryButtonShown());
  // The try belongs to hero 12 alone: the button returns on the neighbour and hides again on the
  // way back.
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnNext"));
  EXPECT_TRUE(pick->tryButtonShown());
  ASSERT_TRUE(s.h.Click(C + "Menu/PickSkin/BtnPrev"));
  EXPECT_FALSE(pick->tryButtonShown());
  // 1000 coins for an ad: the balance changes once and the celebration clears the try.
  ASSERT_TRUE(s.h.Click(C + "Menu/BtnReward1k"));
  EXPECT_EQ(s.host->coinChanges, std::vector<int>{1000});
  EXPECT_FALSE(pick->hasTry());
  // The carousel still shows hero 12, so the button coming back means that the try itself has
  // ended.
  EXPECT_TRUE(pick->tryButtonShown());
  EXPECT_EQ(s.h.LastParam("earn_virtual_currency", "source"), "reward_home");
}

// The celebration's coins fly from the hero to the coin counter and land on its centre, the
// counter adding a tenth of the amount per landed coin.
TEST(PickSkin, TheCelebrationsCoinsLandOnTheCoinCounter) {
  Shop s;
  s.Open("Menu");
  PickSkinCtrl* pick = Get<PickSkinCtrl>(C + "Menu/PickSkin");
  UIRect* counter = Get<UIRect>(C + "CoinBar/Icon");
  Vector2 goal;
  ASSERT_TRUE(counter->CenterOnScreen(goal));
  GameObject* coins = GameObject::Find(C + "Menu/PickSkin/Coins");
  ASSERT_NE(coins, nullptr);
  const std::string start = Text(C + "CoinBar/TxtCoin");
  // Called directly, without the ad or a coin change in the host, so the counter's rise comes from
  // the landing coins alone.
  pick->OnShowCollect(1000);
  // Sized after the call, so coins it may add are covered by the indexing in the loop below.
  std::vector<bool> flew(coins->childCount(), false);
  for (int f = 0; f < 180; ++f) {
    // A coin hides itself on landing, so its flight has to be remembered while it is visible.
    // Looking before each frame also catches coins shown by the call itself.
    for (size_t i = 0; i < coins->childCount(); ++i) flew[i] = flew[i] || coins->GetChild(i)->activeSelf();
    s.h.Frame();
  }
  int landed = 0;
  for (size_t i = 0; i < flew.size(); ++i) {
    if (!flew[i]) continue;  // the hidden template
    GameObject* coin = coins->GetChild(i);
    // Must be checked before the coin is switched on again for measuring, or it would look as if
    // it were still in flight.
    EXPECT_FALSE(coin->activeSelf()) << "coin " << i << " still flying";
    coin->SetActive(true);  // shown again where it landed, to measure it
    Vector2 at;
    ASSERT_TRUE(coin->GetComponent<UIRect>()->CenterOnScreen(at));
    coin->SetActive(false);
    ++landed;
    EXPECT_LT((at - goal).magnitude(), 4.0f) << "coin " << i << " at " << at.x << "," << at.y;
  }
  EXPECT_EQ(landed, PickSkinCtrl::kCoins);
  // The amount is 1000 and each landed coin adds a tenth, 100, so the full rise also shows that no
  // landing was lost or counted twice.
  EXPECT_EQ(std::stoi(Text(C + "CoinBar/TxtCoin")), std::stoi(start) + 1000);
}
