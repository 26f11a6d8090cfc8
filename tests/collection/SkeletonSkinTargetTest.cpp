// The composed look on real skeletons: a bare Skeleton and the scene components.
#include <gtest/gtest.h>

#include <string>

#include "LooksFixture.h"
#include "TestEngine.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonGraphic.h"
#include "collection/SkeletonSkinTarget.h"
#include "collection/SkinNames.h"
#include "collection/Utils.h"
#include "core/GameObject.h"
#include "core/LogCapture.h"
#include "vocab/HeroType.h"

using looks::Hero;
using looks::Shown;

namespace {
// A body part and a weapon part that both draw on the held slot: the part added last wins.
const char* kParts = R"({
  "skeleton": {"name": "parts", "format": 1},
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box", "color": "#FF0000"},
            {"name": "held", "bone": "root", "attachment": "item"}],
  "attachments": {"box": {"shapes": [{"type": "circle", "radius": 0.5, "fill": "#FFFFFF"}]},
                  "axe": {"shapes": [{"type": "circle", "radius": 0.2, "fill": "#888888"}]},
                  "bow": {"shapes": [{"type": "circle", "radius": 0.2, "fill": "#00FF00"}]}},
  "skins": {"Char/B1": {"attachments": {"held": {"item": "axe"}}, "colors": {"body": "#0000FF"}},
            "Weapon/S2": {"attachments": {"held": {"item": "bow"}}}},
  "animations": {}
})";

// Gives the colour the slot has now, not its setup colour. The index from the name lookup is used
// directly, so the name must be one of the skeleton's slots.
Color SlotColor(const Skeleton& s, const char* slot) { return s.slots()[s.data().FindSlotIndex(slot)].color; }

// Takes the expected colour from the skin data, so the tests hold no hard-coded hero colours. A
// skin that exists but sets no colour for the slot fails the expectation and yields clear, so the
// calling test can go on. The skin itself must exist, because its lookup result is used directly.
Color SkinColor(const std::string& skin, const char* slot) {
  const Color* c = Hero()->FindSkin(skin)->GetColor(Hero()->FindSlotIndex(slot));
  EXPECT_NE(c, nullptr) << skin << " " << slot;
  return c ? *c : Color::clear();
}
}  // namespace

// The composed look is built from the body and weapon parts, yet its torso must match the hero's
// whole skin, which is stored under a different name. That ties the two sets of skin data
// together.
TEST(SkeletonSkinTarget, ComposesAHeroBodyWithAShopWeapon) {
  Skeleton s(Hero());
  SkeletonSkinTarget target(s);
  const int iron = static_cast<int>(HeroType::Iron);
  ASSERT_TRUE(Utils::OnInitSkin(target, iron, 3));
  // Stops the test here on a null skin, since the next line reads its name.
  ASSERT_NE(s.skin(), nullptr);
  EXPECT_EQ(s.skin()->name(), SkinNames::kComposedSkin);
  EXPECT_EQ(SlotColor(s, "torso"), SkinColor(SkinNames::HeroSkin(iron), "torso"));
  EXPECT_EQ(Shown(s, "mask"), "mask_goggles");
  EXPECT_EQ(Shown(s, "weapon"), "weapon_hammer");
}

// Both parts fill the same key, "item" on slot "held": the body with "axe", the weapon with "bow".
// Seeing "bow" therefore proves the order in which they were added. With the order reversed the
// axe would show.
TEST(SkeletonSkinTarget, TheWeaponPartIsAddedAfterTheBody) {
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadString(kParts, "parts.json", &error);
  ASSERT_TRUE(data) << error;
  Skeleton s(data);
  SkeletonSkinTarget target(s);
  ASSERT_TRUE(Utils::OnInitSkin(target, 1, 2));
  EXPECT_EQ(Shown(s, "held"), "bow");
  // Only the body part sets this colour, so blue shows that the body was composed too and not
  // replaced by the weapon. The setup colour is red.
  EXPECT_EQ(SlotColor(s, "body"), Color::FromRGBA(0x0000FFFF));
}

TEST(SkeletonSkinTarget, ComposingResetsTheSlotsToTheSetupPose) {
  Skeleton s(Hero());
  // The slots are spoiled first: a green torso, and no attachment on the face or weapon. A skin
  // change that left the slots alone would keep these values and fail the checks below.
  s.slots()[Hero()->FindSlotIndex("torso")].color = Color::FromRGBA(0x00FF00FF);
  ASSERT_TRUE(s.SetAttachment("face", ""));
  ASSERT_TRUE(s.SetAttachment("weapon", ""));
  SkeletonSkinTarget target(s);
  const int batman = static_cast<int>(HeroType::BatMan);
  ASSERT_TRUE(Utils::OnInitSkin(target, batman, 9));
  EXPECT_EQ(SlotColor(s, "torso"), SkinColor(SkinNames::BodyPartSkin(batman), "torso"));
  EXPECT_EQ(Shown(s, "face"), "face");
  EXPECT_EQ(Shown(s, "weapon"), "weapon_club");
  EXPECT_EQ(Shown(s, "back"), "back_cape");
  // A second look replaces the first one entirely: no cape left from the bat.
  ASSERT_TRUE(Utils::OnInitSkin(target, static_cast<int>(HeroType::Luffy), 0));
  // An empty name means that the slot shows nothing. The bat's "back_cape" has to go although the
  // new look puts nothing in that slot.
  EXPECT_EQ(Shown(s, "back"), "");
  EXPECT_EQ(Shown(s, "hat"), "hat_pirate");
  EXPECT_EQ(Shown(s, "weapon"), "sword");
}

// Number 977 stands for a part the skeleton lacks. The first two calls fail on the body, and the
// third has a good body but fails on the weapon, so a single missing part is enough to refuse the
// whole look.
TEST(SkeletonSkinTarget, AMissingPartLeavesTheLookAsItWasAndIsLoggedOnce) {
  Skeleton s(Hero());
  ASSERT_TRUE(s.SetSkin(std::string_view("Skins/Skin5")));
  s.SetSlotsToSetupPose();
  // The pointer is kept, not the name, so the later check shows that the very same skin object is
  // still set.
  const Skin* before = s.skin();
  const Color torso = SlotColor(s, "torso");
  SkeletonSkinTarget target(s);
  LogCapture log;
  EXPECT_FALSE(Utils::OnInitSkin(target, 977, 0));
  EXPECT_FALSE(Utils::OnInitSkin(target, 977, 0));
  EXPECT_FALSE(Utils::OnInitSkin(target, 1, 977));
  EXPECT_EQ(s.skin(), before);
  EXPECT_EQ(SlotColor(s, "torso"), torso);
  EXPECT_EQ(Shown(s, "mask"), "mask_knight");
  // The missing body was asked for twice but gives one message. The weapon gets its own, so the
  // limit of one applies to each name and not to the whole run.
  EXPECT_EQ(log.Count("Char/B977"), 1);
  EXPECT_EQ(log.Count("Weapon/S977"), 1);
}

TEST(SkeletonSkinTarget, DressesTheSceneComponentsAndTheyKeepTheLook) {
  // Each pass builds a new engine, so the search for "Preview" finds the object of this pass. The
  // type is added to the failure messages because both passes run the same lines.
  for (const char* type : {"SkeletonAnimation", "SkeletonGraphic"}) {
    TestEngine t;
    ASSERT_TRUE(t.Load(std::string(R"({"objects": [{"name": "Preview", "components": [{"type": ")") + type +
                       R"(", "skeletonDataAsset": "hero", "animationName": "Idle1", "loop": true}]}]})"));
    GameObject* g = GameObject::Find("Preview");
    ASSERT_NE(g, nullptr);
    // The lookup asks for SkeletonAnimation in both passes, so it must also find a SkeletonGraphic
    // through that type.
    SkeletonAnimation* anim = g->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr) << type;
    ASSERT_TRUE(anim->valid()) << type;
    SkeletonSkinTarget target(*anim);
    EXPECT_TRUE(target.HasSkin("Char/B8"));
    ASSERT_TRUE(Utils::OnInitSkin(target, static_cast<int>(HeroType::Superman), 10)) << type;
    // Lets the looping animation play on for a while. The composed skin and its attachments must
    // survive those updates, not just the moment they were set.
    t.Frames(30);
    const Skeleton& s = *anim->skeleton();
    ASSERT_NE(s.skin(), nullptr);
    EXPECT_EQ(s.skin()->name(), SkinNames::kComposedSkin) << type;
    EXPECT_EQ(Shown(s, "back"), "back_wings") << type;
    EXPECT_EQ(Shown(s, "suit"), "suit_collar") << type;
    EXPECT_EQ(Shown(s, "weapon"), "weapon_laser") << type;
  }
}

TEST(SkeletonSkinTarget, AComponentWithoutDataHasNoSkins) {
  TestEngine t;
  LogCapture log;
  // The load itself succeeds although the skeleton asset cannot be found. The component exists but
  // stays invalid, which is the state under test.
  ASSERT_TRUE(t.Load(R"({"objects": [{"name": "Broken", "components": [{"type": "SkeletonAnimation",
                         "skeletonDataAsset": "no_such_skeleton_looks"}]}]})"));
  SkeletonAnimation* anim = GameObject::Find("Broken")->GetComponent<SkeletonAnimation>();
  ASSERT_NE(anim, nullptr);
  ASSERT_FALSE(anim->valid());
  SkeletonSkinTarget target(*anim);
  EXPECT_FALSE(target.HasSkin("Char/B1"));
  // With no data HasSkin is false for each part, so composing is refused in the same way as for a
  // missing part.
  EXPECT_FALSE(Utils::OnInitSkin(target, 1, 1));
  target.SetComposedSkin("character-base", {"Char/B1"});  // asked anyway: nothing happens
  EXPECT_FALSE(anim->valid());
}
