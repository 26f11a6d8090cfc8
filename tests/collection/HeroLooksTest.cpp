// The hero skeleton holds every look the catalogues and screens name, and the looks are
// told apart at a glance.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LooksFixture.h"
#include "collection/ConfigCharacters.h"
#include "collection/ConfigWeapon.h"
#include "collection/SkinNames.h"
#include "vocab/HeroType.h"
#include "vocab/WeaponType.h"

using looks::Hero;

namespace {
// The highest hero and weapon numbers the loops below reach. Number 0 is the default of each kind.
// Raise these when a type is added, or the new one goes unchecked.
constexpr int kLastHero = 53;
constexpr int kLastWeapon = 12;

// The weapon slot is left out on purpose: the default look hides all of these but still holds a
// sword.
const char* const kAccessorySlots[] = {"back",   "gloveB", "suit", "emblem", "hairBack",
                                       "helmet", "mask",   "hair", "hat",    "gloveF"};

// Returns null when the skeleton has no such skin. The pointer belongs to the skeleton data that
// Hero() keeps for the whole run.
const Skin* SkinOf(const std::string& name) { return Hero()->FindSkin(name); }

// What a look sets: each slot's colour override, and each (slot, placeholder) mapping.
struct Look {
  std::map<std::string, uint32_t> colors;
  // Keyed "slot:placeholder", for example "weapon:weapon", with the name of the drawing as the
  // value.
  std::map<std::string, std::string> attachments;

  bool operator<(const Look& o) const { return std::tie(colors, attachments) < std::tie(o.colors, o.attachments); }
};

// Packs a colour into 8 bits a channel with red on top, so colours compare as whole numbers.
// Channels are clamped and then rounded: (1, 0.5, 0, 1) gives 255, 128, 0, 255, which is
// 0xFF8000FF.
uint32_t Packed(Color c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

Look LookOf(const Skin& skin) {
  Look look;
  const SkeletonData& d = *Hero();
  for (const SlotData& slot : d.slots()) {
    // A slot the skin does not recolour gets no key at all, so leaving a colour alone and setting
    // one count as different looks.
    if (const Color* c = skin.GetColor(slot.index)) look.colors[slot.name] = Packed(*c);
  }
  skin.ForEachAttachment([&](int slot, int placeholder, const Attachment* a) {
    // A null attachment is kept as "(hidden)", which keeps a placeholder the skin empties apart
    // from one it does not mention.
    look.attachments[d.slots()[slot].name + ":" + d.AttachmentName(placeholder)] = a ? a->name() : "(hidden)";
  });
  return look;
}

// How many slots two looks differ on, counting colours and drawings.
int Differences(const Look& a, const Look& b) {
  // The union of both looks' keys, so something present in just one of them is still visited. The
  // "c" or "a" in front keeps a slot's colour apart from a drawing and is cut off again before the
  // lookup.
  std::set<std::string> keys;
  for (const auto& [k, v] : a.colors) keys.insert("c" + k);
  for (const auto& [k, v] : b.colors) keys.insert("c" + k);
  for (const auto& [k, v] : a.attachments) keys.insert("a" + k);
  for (const auto& [k, v] : b.attachments) keys.insert("a" + k);
  int n = 0;
  for (const std::string& key : keys) {
    const std::string k = key.substr(1);
    if (key[0] == 'c') {
      auto ia = a.colors.find(k);
      auto ib = b.colors.find(k);
      // Missing on either side counts as a difference. Two looks with different torso colours,
      // where just one also has a hat drawing, score 2.
      if (ia == a.colors.end() || ib == b.colors.end() || ia->second != ib->second) ++n;
    } else {
      auto ia = a.attachments.find(k);
      auto ib = b.attachments.find(k);
      if (ia == a.attachments.end() || ib == b.attachments.end() || ia->second != ib->second) ++n;
    }
  }
  return n;
}

// The accessories a look shows (attachments on the accessory slots, and body-shape swaps).
std::set<std::string> Features(const Look& look) {
  std::set<std::string> features;
  for (const auto& [key, att] : look.attachments) {
    // rfind with position 0 tests the start of the key. Weapons are skipped, so a hero cannot
    // count as distinct through its weapon alone, and hidden slots show nothing to tell apart.
    if (key.rfind("weapon:", 0) == 0 || att == "(hidden)") continue;
    features.insert(att);
  }
  return features;
}
}  // namespace

TEST(HeroLooks, EveryHeroTypeWearsItsOwnSkinAndBodyPart) {
  // Everything below dereferences the skeleton, so a failed load has to stop here.
  ASSERT_TRUE(Hero());
  for (int hero = 1; hero <= kLastHero; ++hero) {
    EXPECT_NE(SkinOf(SkinNames::HeroSkin(hero)), nullptr) << SkinNames::HeroSkin(hero);
    EXPECT_NE(SkinOf(SkinNames::MenuHeroSkin(hero)), nullptr) << hero;
  }
  // Starts at 0, unlike the loop above, because the default hero has a body part too.
  for (int body = 0; body <= kLastHero; ++body) {
    EXPECT_NE(SkinOf(SkinNames::BodyPartSkin(body)), nullptr) << SkinNames::BodyPartSkin(body);
  }
  // The last hero wears the skin numbered 55, and no skin is numbered outside 3..55.
  EXPECT_EQ(SkinNames::HeroSkin(static_cast<int>(HeroType::Misfortune)), "Skins/Skin55");
  EXPECT_NE(SkinOf("Skins/Skin55"), nullptr);
  // These names lie just outside the ends of the ranges, which catches numbering that is off by
  // one.
  for (const char* stray : {"Skins/Skin2", "Skins/Skin56", "Char/B54"}) EXPECT_EQ(SkinOf(stray), nullptr) << stray;
}

TEST(HeroLooks, EveryCatalogueEntryFindsItsLooks) {
  const ConfigCharacters& heroes = ConfigCharacters::FromAssets();
  // With an empty catalogue the loop below would pass without checking anything.
  ASSERT_FALSE(heroes.TotalSkins.empty());
  for (const SkinCharacter& e : heroes.TotalSkins) {
    const int hero = static_cast<int>(e.TypeHero);
    EXPECT_NE(SkinOf(SkinNames::MenuHeroSkin(hero)), nullptr) << e.HeroName;
    EXPECT_NE(SkinOf(SkinNames::BodyPartSkin(hero)), nullptr) << e.HeroName;
    // The default hero has no numbered skin of its own. In levels it wears one of the variants
    // tested further down.
    if (hero > 0) {
      EXPECT_NE(SkinOf(SkinNames::HeroSkin(hero)), nullptr) << e.HeroName;
      // HeroSkinId gives the name without its "Skins/" folder, so the prefix is added here.
      EXPECT_NE(SkinOf("Skins/" + SkinNames::HeroSkinId(hero)), nullptr) << e.HeroName << " as a try-skin id";
    }
  }
  const ConfigWeapon& weapons = ConfigWeapon::FromAssets();
  ASSERT_FALSE(weapons.TotalWeapon.empty());
  for (const Weapon& w : weapons.TotalWeapon) {
    EXPECT_NE(SkinOf(SkinNames::WeaponSkin(static_cast<int>(w.TypeWeapon))), nullptr) << w.WeaponName;
    EXPECT_NE(SkinOf(SkinNames::WeaponPartSkin(static_cast<int>(w.TypeWeapon))), nullptr) << w.WeaponName;
  }
}

TEST(HeroLooks, TheDefaultHeroHasFiveLevelLooksAndAMenuLook) {
  for (int variant = 1; variant <= SkinNames::kLevelDefaultHeroVariants; ++variant) {
    std::string name = "Skins/" + SkinNames::LevelDefaultHeroSkinId(variant);
    EXPECT_NE(SkinOf(name), nullptr) << name;
  }
  EXPECT_NE(SkinOf(SkinNames::kMenuDefaultHeroSkin), nullptr);
  EXPECT_EQ(SkinNames::MenuHeroSkin(0), SkinNames::kMenuDefaultHeroSkin);
}

TEST(HeroLooks, EachWeaponIsOneDistinctDrawingInTheHand) {
  std::set<std::string> drawings;
  for (int w = 0; w <= kLastWeapon; ++w) {
    for (const std::string& name : {SkinNames::WeaponSkin(w), SkinNames::WeaponPartSkin(w)}) {
      const Skin* skin = SkinOf(name);
      ASSERT_NE(skin, nullptr) << name;
      Look look = LookOf(*skin);
      EXPECT_TRUE(look.colors.empty()) << name << " recolours the hero";
      // This has to be an ASSERT, because begin() is dereferenced next and a skin without
      // attachments would make that undefined.
      ASSERT_EQ(look.attachments.size(), 1u) << name << " draws more than the weapon";
      EXPECT_EQ(look.attachments.begin()->first, "weapon:weapon") << name;
      drawings.insert(look.attachments.begin()->second);
    }
    // The shop preview and the composed part show the same weapon.
    EXPECT_EQ(LookOf(*SkinOf(SkinNames::WeaponSkin(w))).attachments,
              LookOf(*SkinOf(SkinNames::WeaponPartSkin(w))).attachments)
        << w;
  }
  // Both names of each weapon went into the set. Since the pair shares a drawing, exactly 13 names
  // for weapons 0 to 12 means that no two weapons look the same.
  EXPECT_EQ(drawings.size(), static_cast<size_t>(kLastWeapon + 1));
  // The default weapon is the sword the plain hero holds.
  auto plain = looks::Posed(Hero(), "", nullptr, 0);
  auto weapon0 = looks::Posed(Hero(), SkinNames::WeaponSkin(0), nullptr, 0);
  EXPECT_EQ(looks::Shown(*plain, "weapon"), looks::Shown(*weapon0, "weapon"));
}

TEST(HeroLooks, BodyPartsAreTheHeroLooksWithoutTheWeapon) {
  for (int hero = 0; hero <= kLastHero; ++hero) {
    const Skin* body = SkinOf(SkinNames::BodyPartSkin(hero));
    ASSERT_NE(body, nullptr);
    Look bodyLook = LookOf(*body);
    for (const auto& [key, att] : bodyLook.attachments) {
      EXPECT_NE(key.rfind("weapon:", 0), 0u) << SkinNames::BodyPartSkin(hero) << " holds a weapon";
    }
    // Hero 0 has no numbered skin to compare with, so for it the test ends at the check that no
    // weapon is held.
    if (hero == 0) continue;
    Look full = LookOf(*SkinOf(SkinNames::HeroSkin(hero)));
    // Takes the signature weapon out before comparing. Erasing a key that is not there does
    // nothing, so heroes without one pass through the same line.
    full.attachments.erase("weapon:weapon");
    EXPECT_EQ(bodyLook.colors, full.colors) << hero;
    EXPECT_EQ(bodyLook.attachments, full.attachments) << hero;
  }
}

TEST(HeroLooks, TheDefaultLookHidesEveryAccessory) {
  // With no skin and no animation this is the bare setup pose, so the accessories must be hidden
  // in the skeleton itself and not by a skin.
  auto plain = looks::Posed(Hero(), "", nullptr, 0);
  for (const char* slot : kAccessorySlots) EXPECT_EQ(looks::Shown(*plain, slot), "") << slot;
  auto menu = looks::Posed(Hero(), SkinNames::kMenuDefaultHeroSkin, nullptr, 0);
  for (const char* slot : kAccessorySlots) EXPECT_EQ(looks::Shown(*menu, slot), "") << slot;
}

TEST(HeroLooks, EveryHeroIsToldApartByColoursAndFeatures) {
  std::vector<std::pair<std::string, Look>> all;
  // Heroes go in first, which puts hero n at all[n - 1]. The feature check below relies on that,
  // so the default variants must be added after them.
  for (int hero = 1; hero <= kLastHero; ++hero)
    all.emplace_back(kHeroTypeNames[hero], LookOf(*SkinOf(SkinNames::HeroSkin(hero))));
  for (int v = 1; v <= SkinNames::kLevelDefaultHeroVariants; ++v) {
    all.emplace_back("default " + std::to_string(v), LookOf(*SkinOf("Skins/" + SkinNames::LevelDefaultHeroSkinId(v))));
  }
  for (size_t i = 0; i < all.size(); ++i) {
    // Starting at i + 1 visits each pair once and does not compare a look with itself.
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_GE(Differences(all[i].second, all[j].second), 3)
          << all[i].first << " and " << all[j].first << " look almost alike";
    }
  }
  // Each hero shows at least one feature of its own beyond colours (a mask, hair, a hat,
  // a cape, an emblem, a body shape), and no two heroes share the same set of features.
  std::map<std::set<std::string>, std::string> seen;
  for (int hero = 1; hero <= kLastHero; ++hero) {
    std::set<std::string> features = Features(all[hero - 1].second);
    EXPECT_FALSE(features.empty()) << kHeroTypeNames[hero] << " is only recoloured";
    // emplace inserts nothing when the feature set is already there and returns the earlier entry,
    // so it->second names the hero that wore it first.
    auto [it, fresh] = seen.emplace(features, kHeroTypeNames[hero]);
    EXPECT_TRUE(fresh) << kHeroTypeNames[hero] << " wears the same things as " << it->second;
  }
}

TEST(HeroLooks, EveryLookStaysOnTheFigureInMotion) {
  const char* animations[] = {"Idle1", "Run", "Jump2", "Win2", "Attack1", "Climb_ladder", "Fall Die"};
  for (int hero = 1; hero <= kLastHero; ++hero) {
    const std::string skin = SkinNames::HeroSkin(hero);
    for (const char* name : animations) {
      const Animation* anim = Hero()->FindAnimation(name);
      ASSERT_NE(anim, nullptr) << name;
      // The start and the middle of each animation are sampled.
      for (float t : {0.0f, anim->duration() * 0.5f}) {
        looks::MeasuringPainter p = looks::Drawn(*looks::Posed(Hero(), skin, anim, t));
        // Checked before the limits, because a NaN point leaves the measured box unchanged and
        // would slip past them.
        ASSERT_TRUE(p.finite) << skin << " " << name;
        // Limits are in skeleton units. A look may dip slightly below the ground at 0, and 4.5
        // leaves room above the figure for the jump.
        EXPECT_GT(p.minY, -0.09f) << skin << " " << name << " at " << t;
        EXPECT_LT(p.maxY, 4.5f) << skin << " " << name << " at " << t;
        EXPECT_LT(p.width(), 2.6f) << skin << " " << name << " at " << t;
      }
    }
    // Standing, hats and hair stay within a head of the plain figure's height.
    looks::MeasuringPainter idle = looks::Drawn(*looks::Posed(Hero(), skin, Hero()->FindAnimation("Idle1"), 0));
    EXPECT_LT(idle.maxY, 2.3f) << skin;
    // The lower limit fails a look whose upper body is not drawn.
    EXPECT_GT(idle.maxY, 1.45f) << skin;
  }
}

TEST(HeroLooks, ClimbingPutsAwayASignatureWeaponToo) {
  const std::string clank = SkinNames::HeroSkin(static_cast<int>(HeroType::Iron));
  auto standing = looks::Posed(Hero(), clank, Hero()->FindAnimation("Idle1"), 0.1f);
  EXPECT_EQ(looks::Shown(*standing, "weapon"), "weapon_hammer");
  auto climbing = looks::Posed(Hero(), clank, Hero()->FindAnimation("Climb_ladder"), 0.2f);
  // The skin still supplies the hammer here, so it is the climbing animation that has to empty the
  // slot.
  EXPECT_EQ(looks::Shown(*climbing, "weapon"), "");
}

// At phone size a hero is mostly its shirt and its trousers: two heroes whose torsos and legs
// are both close in colour read as twins, whatever their accessories.
TEST(HeroLooks, NoTwoHeroesShareTheirShirtAndTrouserColours) {
  auto rgb = [](uint32_t packed) {
    // The shift binds tighter than the mask, so each term is one channel from 0 to 255. Alpha is
    // dropped.
    return std::array<int, 3>{static_cast<int>(packed >> 24 & 255), static_cast<int>(packed >> 16 & 255),
                              static_cast<int>(packed >> 8 & 255)};
  };
  auto distance = [&](uint32_t a, uint32_t b) {
    auto x = rgb(a);
    auto y = rgb(b);
    // Sums the three channel gaps, from 0 to 765. For example (200, 40, 40) and (180, 50, 60) are
    // 20 + 10 + 20 = 50 apart, which is under the limit of 60 and counts as close.
    int d = 0;
    for (int i = 0; i < 3; ++i) d += std::abs(x[i] - y[i]);
    return d;
  };
  struct Colours {
    std::string name;
    uint32_t torso, legs;
  };
  std::vector<Colours> all;
  for (int hero = 1; hero <= kLastHero; ++hero) {
    Look look = LookOf(*SkinOf(SkinNames::HeroSkin(hero)));
    // Needed before the lookups by key: operator[] on a missing slot would insert 0, and two
    // heroes lacking a colour would then seem to match.
    ASSERT_TRUE(look.colors.count("torso") && look.colors.count("thighF")) << kHeroTypeNames[hero];
    all.push_back({kHeroTypeNames[hero], look.colors["torso"], look.colors["thighF"]});
  }
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      // Both parts have to be close. Two heroes in the same shirt pass as long as their trousers
      // are 60 or more apart.
      const bool twins = distance(all[i].torso, all[j].torso) < 60 && distance(all[i].legs, all[j].legs) < 60;
      EXPECT_FALSE(twins) << all[i].name << " and " << all[j].name << " have the same shirt and trousers";
    }
  }
}
