#pragma once
#include "collection/ConfigCharacters.h"
#include "collection/Pet.h"
#include "collection/SkinCharacter.h"
#include "collection/Weapon.h"
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"
#include "vocab/UnlockTypes.h"

class PetElement;

// Who owns what, read from the saved opened flags (a nonzero flag means owned) and the
// catalogue. Owned without a flag: any Premium entry; the default hero; the default weapon; a
// pet figure of the pet panel that is Free or Premium. Nothing clears a flag.
class Ownership {
 public:
  Ownership() = delete;

  // Hero list, skin shop and home carousel: "hero-opened-" + name set, the default hero, or a
  // Premium entry.
  static bool IsHeroOwned(const SkinCharacter& entry);
  // The same for a hero value, its entry looked up in the catalogue (the home carousel, which
  // walks hero values rather than entries). A hero with no entry is owned only by its flag or
  // as the default hero.
  static bool IsHeroOwned(HeroType hero, const ConfigCharacters& config);

  // Weapon shop: "weapon-opened-" + name set, the default weapon, or a Premium entry.
  static bool IsWeaponOwned(const Weapon& entry);

  // Pet shop: the name-form flag ("pet-opened-" + name) set, or a Premium entry.
  static bool IsPetOwnedInShop(const Pet& entry);
  // Pet panel: a Free or Premium figure, or the number-form flag ("pet-opened-" + number) set.
  static bool IsPetOwnedInPanel(PetTypes pet, UnlockTypes unlock);
  static bool IsPetOwnedInPanel(const PetElement& figure);

  // What satisfies the paid unlock types: Coin when the balance is at least the price; Ads when
  // the item's ad counter has reached the price; Level (before its one rewarded ad) when the
  // level index, counted from 0, is at least the price.
  static bool CanPay(int coinBalance, int price) { return coinBalance >= price; }
  static bool AdsDone(int adCounter, int price) { return adCounter >= price; }
  static bool LevelReached(int levelIndex, int price) { return levelIndex >= price; }
};
