/*
 * Turns catalogue numbers into the exact skin and animation names looked up in the skeleton data.
 * The functions are pure string building; hero, weapon and body numbers are not range checked,
 * while pet values go through a bounded table.
 */
#include "collection/SkinNames.h"

#include <cctype>

// Widened before adding 2, so even the largest int cannot overflow.
std::string SkinNames::HeroSkinId(int hero) { return "Skin" + std::to_string(static_cast<long long>(hero) + 2); }

std::string SkinNames::HeroSkin(int hero) { return "Skins/" + HeroSkinId(hero); }

std::string SkinNames::MenuHeroSkin(int hero) { return hero == 0 ? kMenuDefaultHeroSkin : HeroSkin(hero); }

std::string SkinNames::LevelDefaultHeroSkinId(int variant) { return "Default skins/Skin" + std::to_string(variant); }

std::string SkinNames::WeaponSkin(int weapon) { return "Weapons/Weapon" + std::to_string(weapon); }

std::string SkinNames::PetEntry(int pet) {
  if (pet < 0 || pet >= static_cast<int>(std::size(kPetSkinNames))) return "";
  return kPetSkinNames[pet];
}

std::string SkinNames::PetSkin(int pet) {
  std::string skin = PetEntry(pet);
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : skin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return skin;
}

std::string SkinNames::PetAnimation(int pet, std::string_view suffix) {
  const std::string entry = PetEntry(pet);
  // Without this check a value outside the table would give "/Idle" rather than an empty name.
  if (entry.empty()) return "";
  return entry + "/" + std::string(suffix);
}

std::string SkinNames::BodyPartSkin(int body) { return "Char/B" + std::to_string(body); }

std::string SkinNames::WeaponPartSkin(int weapon) { return "Weapon/S" + std::to_string(weapon); }
