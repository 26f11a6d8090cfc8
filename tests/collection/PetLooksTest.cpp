// The pet skeleton holds a skin and an idle and an action animation for every pet, each a
// real looping motion of that pet alone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LooksFixture.h"
#include "collection/ConfigPet.h"
#include "collection/SkinNames.h"
#include "vocab/PetTypes.h"

using looks::Pets;

namespace {
constexpr int kFirstPet = 1;
constexpr int kLastPet = 10;

// The id the pet's bones and slots start with: its skin name.
std::string Prefix(int pet) { return SkinNames::PetSkin(pet) + "/"; }

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// How far apart two poses draw: the largest move of a bone's origin or of a point a tenth of
// a unit along it (so turning a tail counts), over the bones that carry a visible part.
float Apart(const Skeleton& a, const Skeleton& b) {
  float most = 0.0f;
  for (size_t i = 0; i < a.slots().size(); ++i) {
    if (!a.GetAttachment(static_cast<int>(i)) || a.slots()[i].color.a < 0.01f || b.slots()[i].color.a < 0.01f) continue;
    const Bone& ba = a.bones()[a.slots()[i].data->bone];
    const Bone& bb = b.bones()[b.slots()[i].data->bone];
    for (Vector2 p : {Vector2{0, 0}, Vector2{0.1f, 0}}) {
      most = std::max(most, (ba.world.Apply(p) - bb.world.Apply(p)).magnitude());
    }
  }
  return most;
}

bool Flies(PetTypes p) {
  return p == PetTypes::Salmon || p == PetTypes::Bee || p == PetTypes::Parrot || p == PetTypes::Squid;
}
}  // namespace

TEST(PetLooks, EveryPetHasItsSkinAndBothAnimations) {
  ASSERT_TRUE(Pets());
  for (int pet = kFirstPet; pet <= kLastPet; ++pet) {
    EXPECT_NE(Pets()->FindSkin(SkinNames::PetSkin(pet)), nullptr) << SkinNames::PetSkin(pet);
    for (const char* suffix : {SkinNames::kPetIdle, SkinNames::kPetAction}) {
      EXPECT_NE(Pets()->FindAnimation(SkinNames::PetAnimation(pet, suffix)), nullptr)
          << SkinNames::PetAnimation(pet, suffix);
    }
  }
  // The salmon goes by "fish" in the skeleton.
  EXPECT_NE(Pets()->FindSkin("fish"), nullptr);
  EXPECT_NE(Pets()->FindAnimation("Fish/Idle"), nullptr);
  EXPECT_NE(Pets()->FindAnimation("Fish/Action"), nullptr);
  EXPECT_EQ(Pets()->FindSkin("salmon"), nullptr);
  // Nothing else: ten pets, twenty animations.
  EXPECT_EQ(Pets()->animations().size(), 20u);
}

TEST(PetLooks, EveryCatalogueEntryFindsItsLooks) {
  const ConfigPet& pets = ConfigPet::FromAssets();
  ASSERT_FALSE(pets.TotalPet.empty());
  for (const Pet& e : pets.TotalPet) {
    // The shop tile uses the type, the detail view the id (equal for every entry).
    EXPECT_NE(Pets()->FindSkin(SkinNames::PetSkin(e.TypePet)), nullptr) << e.PetName;
    EXPECT_NE(Pets()->FindSkin(SkinNames::PetSkin(e.Id)), nullptr) << e.PetName;
    EXPECT_NE(Pets()->FindAnimation(SkinNames::PetAnimation(e.TypePet, SkinNames::kPetIdle)), nullptr) << e.PetName;
  }
}

TEST(PetLooks, APetShowsOnlyInItsOwnSkin) {
  EXPECT_EQ(looks::Drawn(*looks::Posed(Pets(), "", nullptr, 0)).shapes, 0) << "a pet shows without a skin";
  for (int pet = kFirstPet; pet <= kLastPet; ++pet) {
    const std::string skin = SkinNames::PetSkin(pet);
    auto s = looks::Posed(Pets(), skin, nullptr, 0);
    int parts = 0;
    for (size_t i = 0; i < s->slots().size(); ++i) {
      const Attachment* a = s->GetAttachment(static_cast<int>(i));
      if (!a) continue;
      ++parts;
      EXPECT_TRUE(StartsWith(s->slots()[i].data->name, Prefix(pet))) << skin << " shows " << a->name();
    }
    EXPECT_GE(parts, 5) << skin;
  }
}

TEST(PetLooks, EachPetIsSmallBesideTheHeroAndStandsOrHovers) {
  for (int pet = kFirstPet; pet <= kLastPet; ++pet) {
    const std::string skin = SkinNames::PetSkin(pet);
    for (const char* suffix : {SkinNames::kPetIdle, SkinNames::kPetAction}) {
      const Animation* anim = Pets()->FindAnimation(SkinNames::PetAnimation(pet, suffix));
      ASSERT_NE(anim, nullptr);
      for (int k = 0; k <= 8; ++k) {
        float t = anim->duration() * static_cast<float>(k) / 8.0f;
        looks::MeasuringPainter p = looks::Drawn(*looks::Posed(Pets(), skin, anim, t));
        ASSERT_TRUE(p.finite) << anim->name();
        EXPECT_LT(p.height(), 1.0f) << anim->name() << " at " << t;
        EXPECT_LT(p.width(), 1.0f) << anim->name() << " at " << t;
        EXPECT_GT(p.minY, -0.03f) << anim->name() << " sinks into the ground at " << t;
        EXPECT_LT(p.maxY, 1.2f) << anim->name() << " at " << t;
        EXPECT_LT(std::fabs(0.5f * (p.minX + p.maxX)), 0.25f) << anim->name() << " wanders off its origin";
      }
    }
    looks::MeasuringPainter rest = looks::Drawn(*looks::Posed(Pets(), skin, nullptr, 0));
    if (Flies(static_cast<PetTypes>(pet))) {
      EXPECT_GT(rest.minY, 0.15f) << skin << " should hover";
    } else {
      EXPECT_LT(rest.minY, 0.03f) << skin << " should stand on the ground";
    }
  }
}

TEST(PetLooks, EachAnimationIsARealLoopOfItsOwnPet) {
  for (int pet = kFirstPet; pet <= kLastPet; ++pet) {
    const std::string skin = SkinNames::PetSkin(pet);
    const Animation* idle = Pets()->FindAnimation(SkinNames::PetAnimation(pet, SkinNames::kPetIdle));
    const Animation* action = Pets()->FindAnimation(SkinNames::PetAnimation(pet, SkinNames::kPetAction));
    ASSERT_TRUE(idle && action);
    for (const Animation* anim : {idle, action}) {
      EXPECT_GT(anim->duration(), 0.3f) << anim->name();
      EXPECT_LT(anim->duration(), 3.0f) << anim->name();
      EXPECT_GE(anim->boneTimelines().size(), 3u) << anim->name() << " moves too little";
      // Only this pet's bones and slots move.
      for (const BoneTimeline& b : anim->boneTimelines()) {
        EXPECT_TRUE(StartsWith(Pets()->bones()[b.bone].name, Prefix(pet))) << anim->name();
      }
      for (const SlotTimeline& sl : anim->slotTimelines()) {
        EXPECT_TRUE(StartsWith(Pets()->slots()[sl.slot].name, Prefix(pet))) << anim->name();
      }
      // Played as a loop, what shows at the end meets the start; in between it moves.
      auto start = looks::Posed(Pets(), skin, anim, 0.0f);
      auto end = looks::Posed(Pets(), skin, anim, anim->duration() - 1e-4f);
      EXPECT_LT(Apart(*start, *end), 0.01f) << anim->name() << " jumps where it loops";
      float moved = 0.0f;
      for (float f : {0.25f, 0.5f, 0.75f}) {
        moved = std::max(moved, Apart(*start, *looks::Posed(Pets(), skin, anim, anim->duration() * f)));
      }
      EXPECT_GT(moved, 0.02f) << anim->name() << " barely moves";
    }
    // The action is another motion than the idle.
    auto i = looks::Posed(Pets(), skin, idle, idle->duration() * 0.3f);
    auto a = looks::Posed(Pets(), skin, action, action->duration() * 0.3f);
    float apart = Apart(*i, *a);
    EXPECT_GT(apart, 0.01f) << skin;
  }
}
