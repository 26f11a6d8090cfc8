// The shipped catalogues: they load, and their contents keep the promises the screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "collection/ConfigCharacters.h"
#include "collection/ConfigPet.h"
#include "collection/ConfigWeapon.h"
#include "core/FileSystem.h"
#include "vocab/EnumText.h"

namespace {

std::string Assets() {
  const char* env = std::getenv("STICKRUN_ASSETS");
  return env && *env ? env : std::string(STICKRUN_SOURCE_DIR) + "/assets";
}

template <class Config>
Config LoadOrFail(const std::string& file) {
  std::string error;
  std::optional<Config> config = Config::Load(FileSystem::Join(Assets(), "catalogues/" + file), error);
  EXPECT_TRUE(config.has_value()) << error;
  return config ? *config : Config{};
}

const ConfigCharacters& Heroes() {
  static const ConfigCharacters heroes = LoadOrFail<ConfigCharacters>("heroes.json");
  return heroes;
}
const ConfigWeapon& Weapons() {
  static const ConfigWeapon weapons = LoadOrFail<ConfigWeapon>("weapons.json");
  return weapons;
}
const ConfigPet& Pets() {
  static const ConfigPet pets = LoadOrFail<ConfigPet>("pets.json");
  return pets;
}

// The roulette's hero and pet lists, and the daily bonus's hero and pet.
const std::set<HeroType> kRouletteHeroes = {HeroType::Spider, HeroType::Iron, HeroType::Sakura, HeroType::Goku,
                                            HeroType::Luffy};
const HeroType kDailyHero = HeroType::Spider;
const PetTypes kDailyPet = PetTypes::Tiger;

// Start balance plus five levels at a modest 30 coins each and the x5 bonus of the first levels.
constexpr int kBalanceAfterFiveLevels = 100 + 5 * (30 + 55);
// What a level pays from about level 30 on through the x5 bonus alone.
constexpr int kLateLevelBonus = 1235;

template <class Entry>
void ExpectPaidPricesAreSound(const std::vector<Entry>& list, const char* what) {
  int cheapestCoin = 1 << 30;
  for (const Entry& e : list) {
    if (e.TypeOpen == UnlockTypes::Coin) {
      EXPECT_GT(e.Price, 0) << what;
      EXPECT_LE(e.Price, 4 * kLateLevelBonus) << what << " costs more than four late levels pay";
      cheapestCoin = std::min(cheapestCoin, e.Price);
    }
    if (e.TypeOpen == UnlockTypes::Ads) {
      EXPECT_GE(e.Price, 1) << what;
      EXPECT_LE(e.Price, 5) << what;
    }
    if (e.TypeOpen == UnlockTypes::Level) {
      EXPECT_GT(e.Price, 0) << what;
    }
  }
  EXPECT_LE(cheapestCoin, kBalanceAfterFiveLevels) << what << ": nothing affordable after a few levels";
}

}  // namespace

TEST(CatalogueFiles, OneHeroEntryPerHeroType) {
  const auto& list = Heroes().TotalSkins;
  ASSERT_EQ(static_cast<int>(list.size()), EnumCount<HeroType>());
  std::set<HeroType> seen;
  for (const SkinCharacter& e : list) seen.insert(e.TypeHero);
  EXPECT_EQ(static_cast<int>(seen.size()), EnumCount<HeroType>());
  // The home carousel walks hero values 0 .. N-1 with N the catalogue length: each must exist.
  for (int h = 0; h < static_cast<int>(list.size()); ++h)
    EXPECT_NE(Heroes().Find(static_cast<HeroType>(h)), nullptr) << h;
}

TEST(CatalogueFiles, EveryFifthLevelUpTo150OffersItsOwnLevelHero) {
  std::set<int> levels;
  for (const SkinCharacter& e : Heroes().TotalSkins) {
    if (e.TypeOpen != UnlockTypes::Level) continue;
    EXPECT_EQ(e.Price % 5, 0) << ToString(e.TypeHero) << " at level " << e.Price;
    EXPECT_TRUE(levels.insert(e.Price).second) << "two Level heroes for level " << e.Price;
  }
  for (int level = 5; level <= 150; level += 5) {
    const SkinCharacter* hero = Heroes().FindLevelHero(level);
    ASSERT_NE(hero, nullptr) << "no Level hero for level " << level;
    EXPECT_EQ(hero->Price, level);
  }
  EXPECT_EQ(Heroes().FindLevelHero(0), nullptr);
  EXPECT_EQ(Heroes().FindLevelHero(7), nullptr);
}

TEST(CatalogueFiles, RewardScreenItemsAreObtainableWhereTheShopsSendThePlayer) {
  // "Find in Spin" must lead to a roulette that gives the hero; "Find in Reward" to the daily
  // bonus's hero; and each roulette or daily hero is marked as coming from one of them.
  for (const SkinCharacter& e : Heroes().TotalSkins) {
    if (e.TypeOpen == UnlockTypes::Spin) {
      EXPECT_TRUE(kRouletteHeroes.count(e.TypeHero)) << ToString(e.TypeHero);
    }
    if (e.TypeOpen == UnlockTypes::Daily_Reward) {
      EXPECT_EQ(e.TypeHero, kDailyHero) << ToString(e.TypeHero);
    }
  }
  std::set<HeroType> special(kRouletteHeroes);
  special.insert(kDailyHero);
  for (HeroType h : special) {
    const SkinCharacter* e = Heroes().Find(h);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->TypeOpen == UnlockTypes::Spin || e->TypeOpen == UnlockTypes::Daily_Reward) << ToString(h);
  }
  // The daily pet is granted under the shop's key form, so the shop must list it in a tab.
  const Pet* tiger = Pets().Find(kDailyPet);
  ASSERT_NE(tiger, nullptr);
  EXPECT_NE(tiger->TypeOpen, UnlockTypes::Spin);
}

TEST(CatalogueFiles, TheDefaultHeroAndWeaponAreOwnedOnEveryScreen) {
  ASSERT_NE(Heroes().Find(HeroType::Default), nullptr);
  EXPECT_EQ(Heroes().Find(HeroType::Default)->TypeOpen, UnlockTypes::Premium);
  ASSERT_NE(Weapons().Find(WeaponType::Default), nullptr);
  EXPECT_EQ(Weapons().Find(WeaponType::Default)->TypeOpen, UnlockTypes::Premium);
  // The weapon selected on a fresh install ("weapon-selected" reads 1) is owned.
  ASSERT_NE(Weapons().Find(WeaponType::Wp1), nullptr);
  EXPECT_EQ(Weapons().Find(WeaponType::Wp1)->TypeOpen, UnlockTypes::Premium);
}

TEST(CatalogueFiles, HeroTabsFitTheHeroListExceptTheLevelLadder) {
  // The hero list shows 20 rows per tab; the Level tab is one hero per fifth level to 150 and is
  // longer on purpose (the skin shop shows all of it).
  for (UnlockTypes tab : {UnlockTypes::Coin, UnlockTypes::Ads, UnlockTypes::Other}) {
    EXPECT_LE(Heroes().Query(tab).size(), 20u) << ToString(tab);
    EXPECT_GE(Heroes().Query(tab).size(), 1u) << ToString(tab);
  }
  EXPECT_GE(Heroes().Query(UnlockTypes::Level).size(), 30u);
  for (const SkinCharacter& e : Heroes().TotalSkins) EXPECT_NE(e.TypeOpen, UnlockTypes::Free) << ToString(e.TypeHero);
}

TEST(CatalogueFiles, PricesAreReachableAndAdCountsRunOneToFive) {
  ExpectPaidPricesAreSound(Heroes().TotalSkins, "hero");
  ExpectPaidPricesAreSound(Weapons().TotalWeapon, "weapon");
  ExpectPaidPricesAreSound(Pets().TotalPet, "pet");
}

TEST(CatalogueFiles, EveryWeaponOnceAndVisibleInTheShopUnlessOwnedFromTheStart) {
  const auto& list = Weapons().TotalWeapon;
  EXPECT_EQ(static_cast<int>(list.size()), EnumCount<WeaponType>());
  for (const Weapon& w : list) {
    const bool inATab = w.TypeOpen == UnlockTypes::Coin || w.TypeOpen == UnlockTypes::Ads ||
                        w.TypeOpen == UnlockTypes::Level;
    EXPECT_TRUE(inATab || w.TypeOpen == UnlockTypes::Premium) << ToString(w.TypeWeapon);
  }
}

TEST(CatalogueFiles, EveryPetOnceWithItsIdEqualToItsTypeAndInAShopTab) {
  const auto& list = Pets().TotalPet;
  EXPECT_EQ(static_cast<int>(list.size()), EnumCount<PetTypes>() - 1);  // every pet but None
  for (const Pet& p : list) {
    EXPECT_NE(p.TypePet, PetTypes::None);
    EXPECT_EQ(p.Id, static_cast<int>(p.TypePet)) << ToString(p.TypePet);
    // The pet shop has only the Coin, Ads and Level tabs.
    EXPECT_TRUE(p.TypeOpen == UnlockTypes::Coin || p.TypeOpen == UnlockTypes::Ads || p.TypeOpen == UnlockTypes::Level)
        << ToString(p.TypePet);
  }
}
