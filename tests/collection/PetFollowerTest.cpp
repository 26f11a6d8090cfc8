// The selected pet in a level, and the selected weapon in the hero's hand, with the real boot
// scene and the first level.
#include <gtest/gtest.h>

#include <cmath>

#include "GameHarness.h"
#include "LooksFixture.h"
#include "anim/SkeletonAnimation.h"
#include "collection/PetFollower.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "game/GameController.h"
#include "vocab/SaveKeys.h"

namespace {
GameObject* Hero() { return GameObject::FindWithTag("Player"); }

PetFollower* Follower() {
  GameObject* hero = Hero();
  if (!hero) return nullptr;
  if (!hero->scene()) return nullptr;
  for (const auto& root : hero->scene()->roots()) {
    if (PetFollower* pet = root->GetComponent<PetFollower>()) return pet;
  }
  return nullptr;
}

float Distance(const GameObject& a, const GameObject& b) {
  const Vector3 p = a.transform().position();
  const Vector3 q = b.transform().position();
  return std::hypot(p.x - q.x, p.y - q.y);
}

// Boots and runs until the first level is loaded and its hero has started.
void PlayLevelZero(GameHarness& h) {
  h.Boot(GameHarness::WithoutTutorial);
  h.Frames(30);
  ASSERT_EQ(h.SceneName(), "0");
  ASSERT_NE(Hero(), nullptr);
}
}  // namespace

TEST(PetFollower, TheSelectedPetStartsBesideTheHeroAndFollowsItToTheDoor) {
  GameHarness h;
  SaveKeys::PetSelected().Set(3);
  PlayLevelZero(h);
  PetFollower* pet = Follower();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->petName(), "Chicken");
  EXPECT_EQ(pet->witcher(), Hero());
  EXPECT_LT(Distance(pet->gameObject(), *Hero()), 2.0f);
  // Run right, jumping the level's two gaps where the first level's replay does.
  GameController* game = GameController::Instance();
  game->OnControllMove(1);
  float farthest = 0.0f;
  const float jumpAt[] = {13.2f, 28.4f};
  int jumps = 0;
  // The sword clears the crate of the first level's sword lesson (its near side at 20.4).
  int struckAt = -1;
  for (int frame = 0; frame < 800; ++frame) {
    if (jumps < 2 && Hero()->transform().position().x >= jumpAt[jumps]) {
      game->OnClickJump();
      ++jumps;
    }
    if (struckAt < 0 && jumps == 1 && Hero()->transform().position().x >= 19.4f) {
      game->OnClickAttack();
      struckAt = frame;
    }
    if (struckAt >= 0 && frame == struckAt + 40) game->OnControllMove(1);
    h.Frame();
    if (!Hero()) break;
    farthest = std::max(farthest, Distance(pet->gameObject(), *Hero()));
  }
  // The hero runs at about 5 units a second too: the pet trails it by a few units at most.
  EXPECT_LT(farthest, 4.0f);
  EXPECT_EQ(game->Level(), 1);  // the door was reached
  h.Frames(120);
  EXPECT_LT(Distance(pet->gameObject(), *Hero()), 2.5f);
}

TEST(PetFollower, JumpsFromAfarClosesInAt5UnitsASecondAndFacesTheHero) {
  GameHarness h;
  SaveKeys::PetSelected().Set(static_cast<int>(PetTypes::Salmon));
  PlayLevelZero(h);
  PetFollower* pet = Follower();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->petName(), "Fish");
  const Vector3 hero = Hero()->transform().position();
  pet->transform().SetPosition({hero.x + 12.0f, hero.y, 0});
  h.Frame();
  EXPECT_LT(Distance(pet->gameObject(), *Hero()), 0.2f);

  pet->transform().SetPosition({hero.x + 5.0f, hero.y, 0});
  h.Frames(30);  // half a second
  EXPECT_NEAR(Distance(pet->gameObject(), *Hero()), 2.5f, 0.15f);
  EXPECT_EQ(pet->cacheAnim(), "Action");
  GameObject* skeleton = pet->gameObject().GetChild(0);
  EXPECT_EQ(skeleton->transform().localScale().x, -1.0f);  // the hero is to its left
  h.Frames(40);
  EXPECT_LT(Distance(pet->gameObject(), *Hero()), 2.0f);
}

TEST(PetFollower, NoPetAndAnUnknownPetShowNothingAndBreakNothing) {
  for (int value : {0, 11, -4}) {
    GameHarness h;
    SaveKeys::PetSelected().Set(value);
    PlayLevelZero(h);
    PetFollower* pet = Follower();
    if (value == 0) {
      EXPECT_EQ(pet, nullptr);
      continue;
    }
    ASSERT_NE(pet, nullptr) << value;
    EXPECT_EQ(pet->petName(), "") << value;
    EXPECT_FALSE(pet->gameObject().GetChild(0)->activeSelf()) << value;
    GameController::Instance()->OnControllMove(1);
    h.Frames(120);
    EXPECT_LT(Distance(pet->gameObject(), *Hero()), 4.0f) << value;
  }
}

TEST(PetFollower, TheHeroHoldsTheWeaponChosenInTheShop) {
  GameHarness h;
  SaveKeys::HeroSelected().Set(static_cast<int>(HeroType::Iron));  // holds a hammer of its own
  SaveKeys::WeaponSelected().Set(2);                               // the axe
  PlayLevelZero(h);
  const SkeletonAnimation* skel = Hero()->GetComponentInChildren<SkeletonAnimation>();
  ASSERT_NE(skel, nullptr);
  EXPECT_EQ(looks::Shown(*skel->skeleton(), "weapon"), "weapon_axe");
  EXPECT_EQ(looks::Shown(*skel->skeleton(), "mask"), "mask_goggles");  // the rest of its look stays
}
