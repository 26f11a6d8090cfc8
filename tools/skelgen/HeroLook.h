#pragma once
#include <nlohmann/json.hpp>

// The hero's bones, slots, attachments (vector shapes), skins and events, as the parts of
// the skeleton file before its animations. Skins: the default look, the five default-hero
// looks, one look per hero ("Skins/Skin" + (type + 2)), the composed-look parts ("Char/B" +
// type, "Weapon/S" + weapon) and the weapon previews ("Weapons/Weapon" + weapon). False
// (reported on stderr) when a skin names an attachment that is not drawn anywhere.
class HeroLook {
 public:
  static bool Write(nlohmann::ordered_json& file);
};
