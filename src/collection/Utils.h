#pragma once
#include <string>
#include <vector>

class ISkinTarget;

// Helpers of the collection screens.
class Utils {
 public:
  Utils() = delete;

  // The skins of a composed look in the order they are added: "Char/B" + charID, then
  // "Weapon/S" + wpID.
  static std::vector<std::string> ComposedLookParts(int charID, int wpID);

  // Gives the skeleton a new skin named "character-base" holding its body skin charID and its
  // weapon skin wpID, and resets the slots to the setup pose. When the data lack either part
  // the look is left unchanged (logged once per missing name) and false is returned.
  static bool OnInitSkin(ISkinTarget& skeleton, int charID, int wpID);
};
