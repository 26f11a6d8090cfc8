#pragma once
#include <string>
#include <utility>
#include <vector>

// One hero's look: the colours of the figure, the accessories shown on the accessory slots
// (see HeroParts) and an optional signature weapon. Written as a chain:
//   HeroLookSpec(1, "Iron").Body("#C8202B").Hands(gold).Part("mask", "mask_iron")
// Colours are "#RRGGBB"; an empty colour keeps the default hero's. The far limbs take a
// darker shade of the near ones.
struct HeroLookSpec {
  struct Accessory {
    std::string slot;
    std::string attachment;  // empty hides the slot
    std::string color;       // slot colour; empty keeps the slot's own (white)
  };

  int type = 0;
  std::string name;
  std::string torso, arm, hand, thigh, shin, shoe, head;
  std::vector<Accessory> parts;
  std::vector<std::pair<std::string, std::string>> colors;  // per-slot colours, applied last
  std::string weapon;                                       // attachment; empty: the default sword
  bool hideHead = false;
  bool hideFace = false;

  HeroLookSpec(int heroType, std::string heroName) : type(heroType), name(std::move(heroName)) {}

  // Torso and sleeves (the sleeves default to the torso).
  HeroLookSpec& Body(std::string torsoColor, std::string armColor = "");
  // The forearms with the hands (default: the sleeves).
  HeroLookSpec& Hands(std::string color);
  HeroLookSpec& Legs(std::string thighColor, std::string shinColor = "", std::string shoeColor = "");
  HeroLookSpec& Head(std::string color);
  // Gloves (or bare hands, or bands) on both hands.
  HeroLookSpec& Gloves(std::string color, std::string attachment = "glove");
  HeroLookSpec& Part(std::string slot, std::string attachment, std::string color = "");
  // The same part on the near (F) and far (B) slot, e.g. Both("upperArm", "upperArm_big").
  HeroLookSpec& Both(const std::string& slotStem, const std::string& attachment);
  HeroLookSpec& Color(std::string slot, std::string color);
  HeroLookSpec& Weapon(std::string attachment);
  // Hides the head and every face (the bean body draws its own).
  HeroLookSpec& NoHead();
};

// Every hero's look, by HeroType value: 0 (the default hero) to 53.
class HeroRoster {
 public:
  static const std::vector<HeroLookSpec>& All();
  // The weapon shop's weapons by WeaponType value 0..12: attachment names.
  static const std::vector<std::string>& ShopWeapons();
};
