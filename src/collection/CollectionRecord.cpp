/*
 * Writes unlocks to the save: an opened flag is set to 1 and, where select is true, the enum's
 * number is stored as the selection within the same StoreBatch.
 */
#include "collection/CollectionRecord.h"

#include "vocab/SaveKeys.h"
#include "store/StoreBatch.h"

void CollectionRecord::UnlockHero(HeroType hero, bool select) {
  StoreBatch batch;
  SaveKeys::HeroOpened(hero).Set(1);
  if (select) SaveKeys::HeroSelected().Set(static_cast<int>(hero));
}

void CollectionRecord::UnlockWeapon(WeaponType weapon, bool select) {
  StoreBatch batch;
  SaveKeys::WeaponOpened(weapon).Set(1);
  if (select) SaveKeys::WeaponSelected().Set(static_cast<int>(weapon));
}

void CollectionRecord::UnlockPetByName(PetTypes pet, bool select) {
  StoreBatch batch;
  SaveKeys::PetOpenedByName(pet).Set(1);
  if (select) SaveKeys::PetSelected().Set(static_cast<int>(pet));
}

// A single write, so no batch is opened here.
void CollectionRecord::UnlockPetByNumber(PetTypes pet) { SaveKeys::PetOpenedByNumber(pet).Set(1); }
