/*
 * Each test is a chain of alternatives that tries the unlock type first and the saved flag last,
 * so a Premium item is owned whatever its flag holds.
 */
#include "collection/Ownership.h"

#include "collection/PetElement.h"
#include "vocab/SaveKeys.h"

bool Ownership::IsHeroOwned(const SkinCharacter& entry) {
  return entry.TypeOpen == UnlockTypes::Premium || entry.TypeHero == HeroType::Default ||
         SaveKeys::HeroOpened(entry.TypeHero).Get() != 0;
}

bool Ownership::IsHeroOwned(HeroType hero, const ConfigCharacters& config) {
  if (const SkinCharacter* entry = config.Find(hero)) return IsHeroOwned(*entry);
  return hero == HeroType::Default || SaveKeys::HeroOpened(hero).Get() != 0;
}

bool Ownership::IsWeaponOwned(const Weapon& entry) {
  return entry.TypeOpen == UnlockTypes::Premium || entry.TypeWeapon == WeaponType::Default ||
         SaveKeys::WeaponOpened(entry.TypeWeapon).Get() != 0;
}

// A Free entry is not enough here, unlike in the panel: it still needs its flag. With the
// different key forms, shop and panel can therefore answer differently for the same pet.
bool Ownership::IsPetOwnedInShop(const Pet& entry) {
  return entry.TypeOpen == UnlockTypes::Premium || SaveKeys::PetOpenedByName(entry.TypePet).Get() != 0;
}

bool Ownership::IsPetOwnedInPanel(PetTypes pet, UnlockTypes unlock) {
  return unlock == UnlockTypes::Free || unlock == UnlockTypes::Premium || SaveKeys::PetOpenedByNumber(pet).Get() != 0;
}

bool Ownership::IsPetOwnedInPanel(const PetElement& figure) { return IsPetOwnedInPanel(figure.Pet, figure.Unlock); }
