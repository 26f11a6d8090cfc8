#pragma once
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "vocab/PetTypes.h"

// The names that tie catalogue entries to skins and animations of the skeleton data. The
// skeleton assets must hold these names exactly.
class SkinNames {
 public:
  SkinNames() = delete;

  // Hero skins. Hero value n wears "Skins/Skin" + (n + 2): hero 1 wears "Skins/Skin3", hero 53
  // "Skins/Skin55". HeroSkinId is the part after "Skins/" (a try-skin stand's SkinID).
  static std::string HeroSkinId(int hero);
  static std::string HeroSkin(int hero);
  // What menus and shops show: the default hero (0) has its own look, every other hero HeroSkin.
  static std::string MenuHeroSkin(int hero);
  static constexpr const char* kMenuDefaultHeroSkin = "Skins/Default skins/Skin2";
  // The default hero in levels wears one of five looks, variant 1 to 5, given without the
  // "Skins/" prefix that the hero's skin change adds: "Default skins/Skin" + variant.
  static std::string LevelDefaultHeroSkinId(int variant);
  static constexpr int kLevelDefaultHeroVariants = 5;

  // Hero preview animations in menus: the resting loop, and the variations played once.
  static constexpr const char* kPreviewIdle = "Idle1";
  static constexpr const char* kPreviewVariations[] = {"Idle2", "Idle3", "Win1", "Win2", "Win3"};

  // Weapon preview skin: "Weapons/Weapon" + n (n = 0 for the default weapon).
  static std::string WeaponSkin(int weapon);

  // The pet skin-name table, by PetTypes value (entry 5 is "Fish" for Salmon: the assets call
  // that pet fish).
  static constexpr const char* kPetSkinNames[] = {"None", "Axolotl", "Camel",  "Chicken", "Pig",  "Fish",
                                                  "Bee",  "Fox",     "Parrot", "Squid",   "Tiger"};
  static constexpr std::span<const char* const> PetSkinNames() { return kPetSkinNames; }
  // The table entry for a pet value; "" for a value outside the table.
  static std::string PetEntry(int pet);
  static std::string PetEntry(PetTypes pet) { return PetEntry(static_cast<int>(pet)); }
  // The pet's skin: its entry lower-cased ("Chicken" gives "chicken"); "" outside the table.
  static std::string PetSkin(int pet);
  static std::string PetSkin(PetTypes pet) { return PetSkin(static_cast<int>(pet)); }
  // The pet's animation: its entry + "/" + suffix ("Chicken/Idle"); "" outside the table.
  static std::string PetAnimation(int pet, std::string_view suffix);
  static std::string PetAnimation(PetTypes pet, std::string_view suffix) {
    return PetAnimation(static_cast<int>(pet), suffix);
  }
  static constexpr const char* kPetIdle = "Idle";
  static constexpr const char* kPetAction = "Action";

  // The composed look of skeletons with separate body and weapon skins: a new skin named
  // "character-base" holding "Char/B" + body and "Weapon/S" + weapon.
  static constexpr const char* kComposedSkin = "character-base";
  static std::string BodyPartSkin(int body);
  static std::string WeaponPartSkin(int weapon);
};
