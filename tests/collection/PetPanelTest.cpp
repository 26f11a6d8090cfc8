// The pet panel in the real interface, with a scripted game controller and ad network: opened
// from the home menu, its carousel, and each unlock type of its figures.
#include <gtest/gtest.h>

#include "CollectionHost.h"
#include "GameHarness.h"
#include "collection/PetCtrl.h"
#include "collection/PetElement.h"
#include "collection/PetPicker.h"
#include "core/GameObject.h"
#include "store/PlayerPrefs.h"
#include "ui/UIEventSystem.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"
#include "vocab/SaveKeys.h"

namespace {
const std::string C = "/GameController/Canvas/";
const std::string P = C + "PetPanel/";

struct Panel {
  GameHarness h;
  std::unique_ptr<CollectionHost> host;
  PetPicker* picker = nullptr;
  PetCtrl* pets = nullptr;

  explicit Panel(int coins = 100) {
    h.Boot();
    h.Frame();
    host = std::make_unique<CollectionHost>();
    host->coins = coins;
    GameObject::Find(C + "Menu")->SetActive(true);
    h.Frame();
    EXPECT_TRUE(h.Click(C + "Menu/BtnPets"));  // the scripted host runs the curtain at once
    h.Frame();
    picker = GameObject::Find(P + "Stage")->GetComponent<PetPicker>();
    pets = GameObject::Find(C + "PetPanel")->GetComponent<PetCtrl>();
  }
  // Steps the carousel until the figure of `pet` is in focus.
  void FocusOn(PetTypes pet) {
    for (int i = 0; i < picker->count(); ++i) {
      if (pets->element() && pets->element()->Pet == pet) return;
      ASSERT_TRUE(h.Click(P + "BtnNext"));
    }
    FAIL() << "no figure of that pet";
  }
  std::string Label() { return GameObject::Find(P + "BtnSelect/Text")->GetComponent<UIText>()->text(); }
  std::string Background() { return GameObject::Find(P + "BtnSelect")->GetComponent<UIImage>()->sprite(); }
  bool AdMark() { return GameObject::Find(P + "BtnSelect/Ad")->activeSelf(); }
};
}  // namespace

TEST(PetPanel, OpensFromTheHomeMenuStepsRoundItsFiguresAndCanBeLeft) {
  Panel p;
  ASSERT_TRUE(GameObject::Find(C + "PetPanel")->activeInHierarchy());
  EXPECT_EQ(p.host->loadings, 1);
  const int n = p.picker->count();
  ASSERT_EQ(n, 10);
  // One figure in focus at a time, its two neighbours beside it, the rest hidden.
  const int first = p.picker->focused();
  int shown = 0;
  for (int i = 0; i < n; ++i) shown += p.picker->figure(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  ASSERT_TRUE(p.h.Click(P + "BtnPrev"));
  EXPECT_EQ(p.picker->focused(), (first + n - 1) % n);  // wraps round
  EXPECT_EQ(p.pets->element(), p.picker->figure(p.picker->focused())->GetComponent<PetElement>());
  ASSERT_TRUE(p.h.Click(P + "BtnNext"));
  ASSERT_TRUE(p.h.Click(P + "BtnNext"));
  EXPECT_EQ(p.picker->focused(), (first + 1) % n);
  // A swipe: to the left brings the next figure, to the right the previous; a short drag
  // does nothing.
  PointerEventData swipe;
  swipe.pressPosition = {900, 500};
  for (auto [to, step] : {std::pair{700.0f, 1}, std::pair{1100.0f, -1}, std::pair{930.0f, 0}}) {
    const int before = p.picker->focused();
    swipe.position = {to, 500};
    p.picker->OnPointerUp(swipe);
    EXPECT_EQ(p.picker->focused(), (before + step + n) % n) << to;
  }
  p.h.Frames(30);
  EXPECT_TRUE(p.picker->figure(p.picker->focused())->activeSelf());
  EXPECT_EQ(p.picker->figure(p.picker->focused())->transform().localPosition().x, 0.0f);

  ASSERT_TRUE(p.h.Click(P + "BtnBack"));
  EXPECT_FALSE(GameObject::Find(C + "PetPanel")->activeSelf());
  EXPECT_EQ(p.host->loadings, 2);
}

TEST(PetPanel, ACoinPetIsBoughtUnderTheNumberFormThenSelectedByASecondTap) {
  Panel p(299);
  p.FocusOn(PetTypes::Axolotl);  // 300 coins
  EXPECT_EQ(p.Label(), "300 <sprite=3>");
  EXPECT_EQ(p.Background(), "pet_btn_coin");
  EXPECT_FALSE(p.AdMark());
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(p.host->guides, std::vector<std::string>{"Not Enough Coin <sprite=4>"});
  EXPECT_TRUE(p.host->coinChanges.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("pet-opened-1"));

  p.host->coins = 300;
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(p.host->coinChanges, std::vector<int>{-300});
  EXPECT_EQ(PlayerPrefs::GetInt("pet-opened-1", 0), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("pet-opened-Axolotl"));
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 0);  // unlocking does not select
  EXPECT_EQ(p.Label(), "SELECT");
  EXPECT_EQ(p.Background(), "pet_btn_select");
  EXPECT_EQ(p.h.LastParam("unlock_pet", "pet"), "Axolotl");
  EXPECT_EQ(p.h.LastParam("spend_virtual_currency", "item_name"), "buy_pet");
  EXPECT_EQ(p.h.LastParam("spend_virtual_currency", "value"), "300");

  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 1);
  EXPECT_EQ(p.Label(), "SELECTED");
  EXPECT_EQ(p.Background(), "pet_btn_selected");
  EXPECT_EQ(p.h.LastParam("select_pet", "pet"), "Axolotl");
  EXPECT_EQ(p.host->coinChanges.size(), 1u);
}

TEST(PetPanel, AnAdsPetCountsEarnedAdsToItsNumber) {
  Panel p;
  p.FocusOn(PetTypes::Pig);  // 2 ads
  EXPECT_EQ(p.Label(), "0 / 2");
  EXPECT_EQ(p.Background(), "pet_btn_ads");
  EXPECT_TRUE(p.AdMark());
  p.host->earnAds = false;
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(SaveKeys::PetWatchAdsByNumber(PetTypes::Pig).Get(), 0);
  EXPECT_EQ(p.Label(), "0 / 2");
  p.host->earnAds = true;
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(p.host->adTypes.back(), RewardType::Unlock_Pet);
  EXPECT_EQ(SaveKeys::PetWatchAdsByNumber(PetTypes::Pig).Get(), 1);
  EXPECT_EQ(p.Label(), "1 / 2");
  EXPECT_FALSE(p.pets->hasOpen());
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(SaveKeys::PetWatchAdsByNumber(PetTypes::Pig).Get(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("pet-opened-4", 0), 1);
  EXPECT_TRUE(p.pets->hasOpen());
  EXPECT_EQ(p.Label(), "SELECT");
  EXPECT_FALSE(p.AdMark());
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 0);
}

TEST(PetPanel, FreeSpinAndOtherFormPetsShowTheirState) {
  Panel p;
  // A pet opened by the shop's name form stays locked here.
  PlayerPrefs::SetInt("pet-opened-Camel", 1);
  p.FocusOn(PetTypes::Chicken);  // free: owned from the start
  EXPECT_EQ(p.Label(), "SELECT");
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(SaveKeys::PetSelected().Get(), 3);
  p.FocusOn(PetTypes::Camel);
  EXPECT_EQ(p.Label(), "600 <sprite=3>");
  p.FocusOn(PetTypes::Fox);
  EXPECT_EQ(p.Label(), "Find in Spin");
  EXPECT_FALSE(p.AdMark());
  ASSERT_TRUE(p.h.Click(P + "BtnSelect"));
  EXPECT_EQ(p.host->toSpin, 1);
  // Back on the chicken: the one selected here.
  p.FocusOn(PetTypes::Chicken);
  EXPECT_EQ(p.Label(), "SELECTED");
}
