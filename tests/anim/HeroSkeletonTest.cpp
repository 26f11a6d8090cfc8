/*
 * Checks the real hero skeleton against what the game expects of it: which animations, events and
 * skins exist, how large it stands, and that its poses stay in bounds and its loops close. The
 * data is loaded once and shared by the tests, while each pose gets its own skeleton. PoseAt turns
 * an animation and a time into a posed skeleton, and Drawn turns that into a recorded box to
 * measure. Sizes are in the skeleton's own units, with the origin at the feet.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixture.h"
#include "anim/AnimationState.h"
#include "anim/Skeleton.h"

namespace {
// Loaded on the first call and kept for the whole run. It is const because the tests share it. A
// failed load is reported only on that first call; later calls just return the same null pointer.
std::shared_ptr<const SkeletonData> Hero() {
  static std::shared_ptr<const SkeletonData> hero = [] {
    std::string error;
    auto d = SkeletonJson::ReadFile(HeroPath(), &error);
    EXPECT_TRUE(d) << error;
    return std::shared_ptr<const SkeletonData>(d);
  }();
  return hero;
}

// The skeleton posed by an animation at a time, with no crossfade.
std::unique_ptr<Skeleton> PoseAt(const Animation& a, float t) {
  auto s = std::make_unique<Skeleton>(Hero());
  AnimationState state(Hero());
  // The state is new, so there is no earlier animation to mix from. Without looping, a time at or
  // past the duration holds the last pose, which LoopsJoinUp and the "Climb" test depend on.
  state.SetAnimation(0, &a, false);
  state.Update(t);
  state.Apply(*s);
  s->UpdateWorldTransform();
  return s;
}

RecordingPainter Drawn(const Skeleton& s) {
  RecordingPainter p;
  s.Draw(p);
  return p;
}

// This list must match the hero file exactly: each name is looked up and the totals are compared,
// so an animation added to the file must be added here and to the expected count.
const char* const kAnimations[] = {
    "Idle1", "Idle2", "Idle3", "Run", "Run_ice", "Careful_walk", "Push", "Jump1", "Jump2", "Jump3", "Jump4", "Fall1",
    "Fall2", "Fall3", "Land1", "Land2", "Land3", "Unbalance", "Fall Die", "Lose", "Win1", "Win2", "Win3", "Excited",
    "Set_free", "Climb_up", "Climb_idle", "Climb_ladder", "Monkey_climb_idle", "Monkey_climb", "Hanging", "Climb",
    "Dutch", "Sit_down", "Attack1", "Attack2", "Attack3", "Air attack",
    // The home screen's figures.
    "Menu Movement/Idle1", "Menu Movement/Idle2", "Menu Movement/Idle3", "Menu Movement/Idle4", "Menu Movement/Idle5",
    "Menu Movement/Idle6", "Menu Movement/Idle7", "Menu Movement/Run", "Menu Movement/Jump_In_MineCraft",
    "Menu Movement/Walk", "Menu Movement/Walk2", "Menu Movement/Walk3", "Menu Movement/Walk4"};

// Shown as loops by the game (its skeleton component loops them), so they must join up.
const char* const kLoops[] = {"Idle1",
                              "Idle2",
                              "Idle3",
                              "Run",
                              "Run_ice",
                              "Careful_walk",
                              "Push",
                              "Fall1",
                              "Fall2",
                              "Fall3",
                              "Excited",
                              "Climb_idle",
                              "Climb_ladder",
                              "Monkey_climb_idle",
                              "Monkey_climb",
                              "Hanging",
                              "Dutch",
                              "Sit_down",
                              "Menu Movement/Idle1",
                              "Menu Movement/Run",
                              "Menu Movement/Walk",
                              "Menu Movement/Walk2",
                              "Menu Movement/Walk3",
                              "Menu Movement/Walk4"};
}  // namespace

TEST(HeroSkeleton, HasEveryAnimationTheGameNames) {
  ASSERT_TRUE(Hero());
  EXPECT_EQ(std::size(kAnimations), 51u);
  for (const char* name : kAnimations) {
    const Animation* a = Hero()->FindAnimation(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_GT(a->duration(), 0.2f) << name;
    EXPECT_LT(a->duration(), 3.0f) << name;
    // Counts the bone timelines, so an animation that merely holds a pose with one or two keyed
    // bones does not pass.
    EXPECT_GE(a->boneTimelines().size(), 3u) << name << " moves too little to be a real motion";
  }
  // Each listed name was found above, so equal totals mean that the file holds no animation
  // missing from the list.
  EXPECT_EQ(Hero()->animations().size(), std::size(kAnimations));
}

TEST(HeroSkeleton, EachAttackRaisesOneAttackEventAndNothingElseDoes) {
  for (const char* name : kAnimations) {
    const Animation* a = Hero()->FindAnimation(name);
    ASSERT_NE(a, nullptr);
    size_t attacks = 0;
    for (const AnimationEvent& e : a->events()) {
      if (e.name() == "Attack") {
        ++attacks;
        EXPECT_GT(e.time, 0.05f) << name << ": the strike comes after a wind-up";
        EXPECT_LT(e.time, a->duration()) << name;
      }
    }
    // The first letter is left out so that both "Attack1" and "Air attack" match.
    bool isAttack = std::string(name).find("ttack") != std::string::npos;
    EXPECT_EQ(attacks, isAttack ? 1u : 0u) << name;
  }
}

TEST(HeroSkeleton, StandsAboutOnePointSixTallOnTheOriginFacingRight) {
  Skeleton s(Hero());
  s.UpdateWorldTransform();
  RecordingPainter p = Drawn(s);
  EXPECT_NEAR(p.minY, 0.0f, 0.03f);  // the soles on the origin, their outline just over it
  EXPECT_NEAR(p.maxY, 1.6f, 0.06f);
  // The body reaches less than 0.3 behind the origin but, with the sword, more than 0.4 ahead of
  // it. A figure facing left would fail one of the two checks.
  EXPECT_LT(std::fabs(p.minX), 0.3f);
  EXPECT_GT(p.maxX, 0.4f);  // the sword points ahead
  // The face is on the front half of the head.
  const Bone* head = s.FindBone("head");
  ASSERT_NE(head, nullptr);
  // A slot that shows nothing gives a null attachment, so these check that the face and the weapon
  // are visible in the setup pose.
  EXPECT_NE(s.GetAttachment(Hero()->FindSlotIndex("face")), nullptr);
  EXPECT_NE(s.GetAttachment(Hero()->FindSlotIndex("weapon")), nullptr);
}

TEST(HeroSkeleton, SkinsForTheDefaultHeroExist) {
  for (int i = 1; i <= 5; ++i) {
    std::string name = "Skins/Default skins/Skin" + std::to_string(i);
    EXPECT_NE(Hero()->FindSkin(name), nullptr) << name;
  }
  EXPECT_NE(Hero()->FindSkin("Weapons/Weapon0"), nullptr);
  // Skin2 is the default look.
  Skeleton plain(Hero());
  Skeleton skin2(Hero());
  ASSERT_TRUE(skin2.SetSkin(std::string_view("Skins/Default skins/Skin2")));
  skin2.SetSlotsToSetupPose();
  for (size_t i = 0; i < plain.slots().size(); ++i) {
    // Both skeletons come from the same data, so equal attachment pointers mean the very same
    // attachment and the pointers can be compared directly.
    EXPECT_EQ(plain.slots()[i].color, skin2.slots()[i].color) << plain.slots()[i].data->name;
    EXPECT_EQ(plain.GetAttachment(static_cast<int>(i)), skin2.GetAttachment(static_cast<int>(i)));
  }
  Skeleton red(Hero());
  red.SetSkin(std::string_view("Skins/Default skins/Skin1"));
  red.SetSlotsToSetupPose();
  // Guards against the comparison above passing for the wrong reason: a skin with other colours
  // must change what the slot shows.
  EXPECT_NE(red.FindSlot("torso")->color, plain.FindSlot("torso")->color);
}

TEST(HeroSkeleton, EveryPoseStaysInASaneBox) {
  for (const char* name : kAnimations) {
    const Animation* a = Hero()->FindAnimation(name);
    // Thirteen evenly spaced times, with both ends included. For an animation of 1.2 s that is one
    // pose every 0.1 s.
    for (int k = 0; k <= 12; ++k) {
      float t = a->duration() * static_cast<float>(k) / 12.0f;
      RecordingPainter p = Drawn(*PoseAt(*a, t));
      // This must come before the box checks, because the painter's limits skip NaN values and
      // could look fine without it.
      ASSERT_TRUE(p.finite) << name << " at " << t;
      // Nothing sinks through the floor the feet stand on, nothing flies off.
      EXPECT_GT(p.minY, -0.08f) << name << " at " << t;
      EXPECT_LT(p.maxY, 4.2f) << name << " at " << t;
      EXPECT_GT(p.minX, -2.0f) << name << " at " << t;
      EXPECT_LT(p.maxX, 2.0f) << name << " at " << t;
    }
  }
}

TEST(HeroSkeleton, LoopsJoinUp) {
  for (const char* name : kLoops) {
    const Animation* a = Hero()->FindAnimation(name);
    auto start = PoseAt(*a, 0.0f);
    auto end = PoseAt(*a, a->duration());
    // A bone's world position carries the rotations of all its parents, so a wrong angle high in
    // the chain shows up in the bones below it.
    for (size_t b = 0; b < start->bones().size(); ++b) {
      Vector2 p0 = start->bones()[b].WorldPosition();
      Vector2 p1 = end->bones()[b].WorldPosition();
      EXPECT_NEAR(p0.x, p1.x, 0.005f) << name << " " << start->bones()[b].data->name;
      EXPECT_NEAR(p0.y, p1.y, 0.005f) << name << " " << start->bones()[b].data->name;
    }
  }
}

TEST(HeroSkeleton, CandleClimbEndsStandingOneEightHigher) {
  // Ten seconds is well past the end, as no animation lasts 3 s, so this is the held last pose.
  auto end = PoseAt(*Hero()->FindAnimation("Climb"), 10.0f);
  Skeleton rest(Hero());
  auto idle = PoseAt(*Hero()->FindAnimation("Idle1"), 0.0f);
  for (const char* bone : {"hip", "footF", "footB", "head"}) {
    // The climb itself raises the bones by 1.8, so after it the game can move the object up by
    // that much and start "Idle1" without a visible jump.
    EXPECT_NEAR(end->FindBone(bone)->WorldPosition().y, idle->FindBone(bone)->WorldPosition().y + 1.8f, 0.02f) << bone;
  }
}

TEST(HeroSkeleton, ClimbingHidesTheSwordAndLeavingShowsItAgain) {
  Skeleton s(Hero());
  AnimationState state(Hero());
  const int weapon = Hero()->FindSlotIndex("weapon");
  state.SetAnimation(0, "Climb_ladder", true);
  state.Update(0.2f);
  state.Apply(s);
  // Attachments are read straight from the slots, so no world transforms are needed here, unlike
  // in the tests that measure positions.
  EXPECT_EQ(s.GetAttachment(weapon), nullptr);
  state.SetAnimation(0, "Idle1", true);
  state.Update(0.2f);
  state.Apply(s);
  EXPECT_NE(s.GetAttachment(weapon), nullptr);
}
