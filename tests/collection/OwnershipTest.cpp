/*
 * Checks who owns what: whether a hero, weapon or pet counts as unlocked, given its catalogue
 * entry and the flags in PlayerPrefs. Each fixture test starts from empty preferences, asks
 * Ownership, sets a flag and asks again. Flags are written sometimes as literal keys and sometimes
 * through SaveKeys, which also pins the spelling of the keys. The last test covers the plain
 * threshold comparisons and needs no preferences.
 */
#include "collection/Ownership.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "collection/PetElement.h"
#include "vocab/SaveKeys.h"
#include "store/PlayerPrefs.h"

namespace {

class OwnershipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preferences are shared by the whole process. The store is detached and the values
    // cleared, so a flag left by another test cannot make something look owned.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::ResetMemory();
  }
  void TearDown() override { PlayerPrefs::ResetMemory(); }
};

// Leaves HeroName and Id at their defaults, since these tests turn on the type, the unlock kind
// and the saved flag.
SkinCharacter Hero(HeroType type, UnlockTypes open, int price = 0) {
  SkinCharacter e;
  e.TypeHero = type;
  e.TypeOpen = open;
  e.Price = price;
  return e;
}

Pet ShopPet(PetTypes type, UnlockTypes open) {
  Pet p;
  p.TypePet = type;
  // Follows the catalogue rule that a pet's Id is the number of its type.
  p.Id = static_cast<int>(type);
  p.TypeOpen = open;
  return p;
}

}  // namespace

TEST_F(OwnershipTest, APremiumHeroIsOwnedOnAFreshInstallWithNoKey) {
  EXPECT_TRUE(Ownership::IsHeroOwned(Hero(HeroType::Naruto, UnlockTypes::Premium)));
  // Asking about ownership must not write a flag as a side effect.
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-opened-Naruto"));
}

TEST_F(OwnershipTest, TheDefaultHeroIsOwnedWhateverItsEntrySays) {
  // The Coin entry at 500 would need a flag for another hero. Being the default hero outweighs it.
  EXPECT_TRUE(Ownership::IsHeroOwned(Hero(HeroType::Default, UnlockTypes::Coin, 500)));
  EXPECT_FALSE(PlayerPrefs::HasKey("hero-opened-Default"));
}

TEST_F(OwnershipTest, OtherHeroesAreOwnedExactlyWhenTheirFlagIsNonzero) {
  const SkinCharacter thor = Hero(HeroType::Thor, UnlockTypes::Coin, 600);
  const SkinCharacter iron = Hero(HeroType::Iron, UnlockTypes::Spin);
  EXPECT_FALSE(Ownership::IsHeroOwned(thor));
  EXPECT_FALSE(Ownership::IsHeroOwned(iron));
  PlayerPrefs::SetInt("hero-opened-Thor", 1);
  PlayerPrefs::SetInt("hero-opened-iron", 1);  // wrong case: another key
  EXPECT_TRUE(Ownership::IsHeroOwned(thor));
  EXPECT_FALSE(Ownership::IsHeroOwned(iron));
  // Any nonzero value counts as opened, hence 2 here and not 1.
  PlayerPrefs::SetInt("hero-opened-Iron", 2);
  EXPECT_TRUE(Ownership::IsHeroOwned(iron));
}

TEST_F(OwnershipTest, TheCarouselLooksHeroValuesUpInTheCatalogue) {
  ConfigCharacters config;
  // The lookup goes by hero type and then uses the unlock kind of the entry it finds. Iron is
  // Premium in this list, so it is owned without a flag, while Spider at 100 coins is not.
  config.TotalSkins = {Hero(HeroType::Default, UnlockTypes::Premium), Hero(HeroType::Iron, UnlockTypes::Premium),
                       Hero(HeroType::Spider, UnlockTypes::Coin, 100)};
  EXPECT_TRUE(Ownership::IsHeroOwned(HeroType::Default, config));
  EXPECT_TRUE(Ownership::IsHeroOwned(HeroType::Iron, config));
  EXPECT_FALSE(Ownership::IsHeroOwned(HeroType::Spider, config));
  // Not in the catalogue: only the flag counts.
  EXPECT_FALSE(Ownership::IsHeroOwned(HeroType::Thor, config));
  SaveKeys::HeroOpened(HeroType::Thor).Set(1);
  EXPECT_TRUE(Ownership::IsHeroOwned(HeroType::Thor, config));
}

TEST_F(OwnershipTest, WeaponsOwnedByFlagDefaultOrPremium) {
  Weapon w;
  w.TypeWeapon = WeaponType::Wp3;
  w.TypeOpen = UnlockTypes::Coin;
  EXPECT_FALSE(Ownership::IsWeaponOwned(w));
  SaveKeys::WeaponOpened(WeaponType::Wp3).Set(1);
  EXPECT_TRUE(Ownership::IsWeaponOwned(w));
  // The same entry is still a Coin weapon, and no flag was set for the default one, so ownership
  // can come from the type alone.
  w.TypeWeapon = WeaponType::Default;
  EXPECT_TRUE(Ownership::IsWeaponOwned(w));
  // A type without a flag, so that this time Premium is the one reason for owning it.
  w.TypeWeapon = WeaponType::Wp9;
  w.TypeOpen = UnlockTypes::Premium;
  EXPECT_TRUE(Ownership::IsWeaponOwned(w));
}

TEST_F(OwnershipTest, EachPetKeyFormOpensThePetOnlyOnItsOwnScreens) {
  const Pet tigerInShop = ShopPet(PetTypes::Tiger, UnlockTypes::Coin);
  EXPECT_FALSE(Ownership::IsPetOwnedInShop(tigerInShop));
  EXPECT_FALSE(Ownership::IsPetOwnedInPanel(PetTypes::Tiger, UnlockTypes::Ads));

  // Daily bonus / pet shop: the name form.
  SaveKeys::PetOpenedByName(PetTypes::Tiger).Set(1);
  // The literal key pins the saved format: the type's name follows the prefix.
  EXPECT_EQ(PlayerPrefs::GetInt("pet-opened-Tiger", 0), 1);
  EXPECT_TRUE(Ownership::IsPetOwnedInShop(tigerInShop));
  EXPECT_FALSE(Ownership::IsPetOwnedInPanel(PetTypes::Tiger, UnlockTypes::Ads));

  // Roulette / pet panel: the number form.
  const Pet beeInShop = ShopPet(PetTypes::Bee, UnlockTypes::Ads);
  SaveKeys::PetOpenedByNumber(PetTypes::Bee).Set(1);
  // Bee is number 6, so this form writes "pet-opened-6". The shop looks for the name form and does
  // not see it.
  EXPECT_EQ(PlayerPrefs::GetInt("pet-opened-6", 0), 1);
  EXPECT_TRUE(Ownership::IsPetOwnedInPanel(PetTypes::Bee, UnlockTypes::Spin));
  EXPECT_FALSE(Ownership::IsPetOwnedInShop(beeInShop));
}

TEST_F(OwnershipTest, PanelFiguresThatAreFreeOrPremiumAreOwnedShopPetsOnlyWhenPremium) {
  EXPECT_TRUE(Ownership::IsPetOwnedInPanel(PetTypes::Pig, UnlockTypes::Free));
  EXPECT_TRUE(Ownership::IsPetOwnedInPanel(PetTypes::Pig, UnlockTypes::Premium));
  EXPECT_FALSE(Ownership::IsPetOwnedInPanel(PetTypes::Pig, UnlockTypes::Coin));
  EXPECT_TRUE(Ownership::IsPetOwnedInShop(ShopPet(PetTypes::Pig, UnlockTypes::Premium)));
  // Free counts as owned in the panel but not in the shop, so the two checks cannot be swapped for
  // one another.
  EXPECT_FALSE(Ownership::IsPetOwnedInShop(ShopPet(PetTypes::Pig, UnlockTypes::Free)));
}

TEST_F(OwnershipTest, APetFigureIsReadFromSceneData) {
  TestEngine t;
  // Unlock and pet names are given as text and must arrive in the component as enum values, with
  // NumberUnlock as a plain int.
  ASSERT_TRUE(t.Load(R"({"objects":[{"name":"Bee figure","components":[
      {"type":"PetElement","Pet":"Bee","Unlock":"Spin","NumberUnlock":0}]},
      {"name":"Fox figure","components":[{"type":"PetElement","Pet":"Fox","Unlock":"Ads","NumberUnlock":2}]}]})"));
  GameObject* bee = GameObject::Find("/Bee figure");
  GameObject* fox = GameObject::Find("/Fox figure");
  ASSERT_TRUE(bee && fox);
  const PetElement* beeFigure = bee->GetComponent<PetElement>();
  const PetElement* foxFigure = fox->GetComponent<PetElement>();
  ASSERT_TRUE(beeFigure && foxFigure);
  EXPECT_EQ(foxFigure->Pet, PetTypes::Fox);
  EXPECT_EQ(foxFigure->Unlock, UnlockTypes::Ads);
  EXPECT_EQ(foxFigure->NumberUnlock, 2);
  // A Spin figure is not owned until the number-form flag is set, so this overload must follow the
  // same rule as the one taking a type and an unlock kind.
  EXPECT_FALSE(Ownership::IsPetOwnedInPanel(*beeFigure));
  SaveKeys::PetOpenedByNumber(PetTypes::Bee).Set(1);
  EXPECT_TRUE(Ownership::IsPetOwnedInPanel(*beeFigure));
}

TEST(UnlockRules, PaidTypesAreSatisfiedAtThePrice) {
  // The first argument is what the player has and the second what is needed. Reaching the exact
  // amount is enough: 600 pays a price of 600, and 599 does not.
  EXPECT_TRUE(Ownership::CanPay(600, 600));
  EXPECT_FALSE(Ownership::CanPay(599, 600));
  EXPECT_TRUE(Ownership::AdsDone(3, 3));
  EXPECT_FALSE(Ownership::AdsDone(2, 3));
  EXPECT_TRUE(Ownership::LevelReached(10, 10));
  EXPECT_FALSE(Ownership::LevelReached(9, 10));
}
