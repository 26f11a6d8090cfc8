#pragma once
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"
#include "vocab/WeaponType.h"

// The saved records of an unlock: the opened flag, and the selection when the screen selects
// what it unlocks, committed together.
class CollectionRecord {
 public:
  CollectionRecord() = delete;

  static void UnlockHero(HeroType hero, bool select);
  static void UnlockWeapon(WeaponType weapon, bool select);
  // The pet shop's name-form flag (and the selection).
  static void UnlockPetByName(PetTypes pet, bool select);
  // The pet panel's number-form flag; the panel never selects what it unlocks.
  static void UnlockPetByNumber(PetTypes pet);
};
