/*
 * Checks the skin and animation names built from hero, weapon and pet numbers, and how
 * Utils::OnInitSkin uses such names to dress a target. The name checks compare plain strings,
 * mostly row by row from small tables. The last tests pass in a fake target that lists the skins
 * it has and records what it is told to wear. This covers the rule of checking the parts first and
 * composing afterwards without a real skeleton.
 */
#include "collection/SkinNames.h"

#include <gtest/gtest.h>

#include "collection/ISkinTarget.h"
#include "collection/Utils.h"
#include "core/LogCapture.h"
#include "vocab/EnumText.h"

// The skin number is the hero number plus two, so hero 53 gives "Skin55". Only the menu form of
// hero 0 differs, by an extra folder in its path.
TEST(SkinNames, HeroSkinsAreNumberedTwoAboveTheHero) {
  struct Case {
    int hero;
    const char* skin;
    const char* menu;
    const char* id;
  };
  const Case cases[] = {
      {1, "Skins/Skin3", "Skins/Skin3", "Skin3"},
      {2, "Skins/Skin4", "Skins/Skin4", "Skin4"},
      {40, "Skins/Skin42", "Skins/Skin42", "Skin42"},
      {53, "Skins/Skin55", "Skins/Skin55", "Skin55"},
      // The default hero never uses the rule in menus.
      {0, "Skins/Skin2", "Skins/Default skins/Skin2", "Skin2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkinNames::HeroSkin(c.hero), c.skin);
    EXPECT_EQ(SkinNames::MenuHeroSkin(c.hero), c.menu);
    EXPECT_EQ(SkinNames::HeroSkinId(c.hero), c.id);
  }
  // No two is added here: 5 stays "Skin5", while the rule above would turn hero 5 into "Skin7".
  EXPECT_EQ(SkinNames::LevelDefaultHeroSkinId(5), "Default skins/Skin5");
}

TEST(SkinNames, WeaponsAndComposedLookParts) {
  EXPECT_EQ(SkinNames::WeaponSkin(0), "Weapons/Weapon0");
  EXPECT_EQ(SkinNames::WeaponSkin(12), "Weapons/Weapon12");
  // Part names use the numbers unchanged, so hero 3 is "Char/B3" even though its whole skin is
  // "Skins/Skin5". The body comes first in the list.
  EXPECT_EQ(Utils::ComposedLookParts(3, 0), (std::vector<std::string>{"Char/B3", "Weapon/S0"}));
}

TEST(SkinNames, PetSkinsAndAnimationsComeFromTheTable) {
  struct Case {
    PetTypes pet;
    const char* skin;
    const char* idle;
    const char* action;
  };
  const Case cases[] = {
      {PetTypes::Salmon, "fish", "Fish/Idle", "Fish/Action"},
      {PetTypes::Chicken, "chicken", "Chicken/Idle", "Chicken/Action"},
      {PetTypes::Axolotl, "axolotl", "Axolotl/Idle", "Axolotl/Action"},
      {PetTypes::Tiger, "tiger", "Tiger/Idle", "Tiger/Action"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkinNames::PetSkin(c.pet), c.skin);
    EXPECT_EQ(SkinNames::PetAnimation(c.pet, SkinNames::kPetIdle), c.idle);
    EXPECT_EQ(SkinNames::PetAnimation(c.pet, SkinNames::kPetAction), c.action);
  }
  // The table needs one entry for each enum value, because the loop below uses the enum value as
  // its index.
  ASSERT_EQ(SkinNames::PetSkinNames().size(), static_cast<size_t>(EnumCount<PetTypes>()));
  // Every pet but Salmon is named by its own value name.
  for (int p = 0; p < EnumCount<PetTypes>(); ++p) {
    if (p != static_cast<int>(PetTypes::Salmon)) {
      EXPECT_EQ(SkinNames::PetEntry(p), EnumName(static_cast<PetTypes>(p)));
    }
  }
  // Outside the table: no skin and no animation.
  EXPECT_EQ(SkinNames::PetSkin(11), "");
  // Numbers below and above the table both give an empty string, so a caller can pass an unchecked
  // number.
  EXPECT_EQ(SkinNames::PetAnimation(-1, "Idle"), "");
}

namespace {

// Stands in for a skeleton. It accepts whatever parts it is given without looking them up, so only
// OnInitSkin's own check can keep a missing part out.
class FakeSkeleton : public ISkinTarget {
 public:
  std::vector<std::string> skins;
  std::string current = "default";
  std::vector<std::string> currentParts;
  // Tells a target that was never dressed from one that was dressed again with the same values.
  int calls = 0;

  bool HasSkin(const std::string& name) const override {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
  }
  void SetComposedSkin(const std::string& newSkin, const std::vector<std::string>& parts) override {
    ++calls;
    current = newSkin;
    currentParts = parts;
  }
};

}  // namespace

TEST(Utils, OnInitSkinComposesBodyThenWeapon) {
  FakeSkeleton skeleton;
  skeleton.skins = {"Char/B1", "Char/B3", "Weapon/S2"};
  EXPECT_TRUE(Utils::OnInitSkin(skeleton, 3, 2));
  EXPECT_EQ(skeleton.current, "character-base");
  // Comparing whole vectors checks the order as well as the content. The extra "Char/B1" in the
  // list must not be picked.
  EXPECT_EQ(skeleton.currentParts, (std::vector<std::string>{"Char/B3", "Weapon/S2"}));
}

// The body is there and only the weapon is missing. No half look may be set, and the repeated call
// must not repeat the warning.
TEST(Utils, OnInitSkinLeavesTheLookWhenAPartIsMissing) {
  FakeSkeleton skeleton;
  skeleton.skins = {"Char/B3"};
  LogCapture capture;
  EXPECT_FALSE(Utils::OnInitSkin(skeleton, 3, 7));
  EXPECT_FALSE(Utils::OnInitSkin(skeleton, 3, 7));
  EXPECT_EQ(skeleton.calls, 0);
  EXPECT_EQ(skeleton.current, "default");
  EXPECT_EQ(capture.Count("Weapon/S7", LogLevel::Warning), 1);
}
