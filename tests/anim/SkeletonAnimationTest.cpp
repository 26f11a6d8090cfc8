/*
 * Tests the skeleton components inside a running engine: built from scene text, advanced by the
 * frame loop, and drawn at their object's place. Each test makes its own engine, loads a scene,
 * finds the component by its object's name and steps whole frames. After that the tests use the
 * component's own calls or reach through it to its animation state and skeleton. Posing normally
 * happens in the frame loop, so a test that draws without running frames must call Refresh first.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "TestEngine.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonAnimationSystem.h"
#include "anim/SkeletonGraphic.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"

namespace {
const char* kHeroScene = R"({"objects": [{"name": "Hero", "position": [3, 1],
  "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "hero", "animationName": "Run",
                  "loop": true, "initialSkin": "Skins/Default skins/Skin2", "sortingOrder": 5}]}]})";

// The object is found by name through a static call, so the engine passed in is not read, but its
// scene must be loaded. Returns null when the object or its component is missing.
SkeletonAnimation* HeroOf(TestEngine&) {
  GameObject* g = GameObject::Find("Hero");
  return g ? g->GetComponent<SkeletonAnimation>() : nullptr;
}

// The time scale is static and would carry over into later tests. A destructor puts it back even
// when a failed ASSERT leaves the test early.
struct TimeScaleReset {
  ~TimeScaleReset() { Time::SetTimeScale(1.0f); }
};
}  // namespace

TEST(SkeletonAnimation, LoadsFromSceneAndAnimatesWithGameTime) {
  TestEngine t;
  ASSERT_TRUE(t.Load(kHeroScene));
  SkeletonAnimation* hero = HeroOf(t);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->valid());
  EXPECT_EQ(hero->animationName(), "Run");
  EXPECT_EQ(hero->sortingOrder(), 5);
  EXPECT_EQ(hero->skeleton()->skin()->name(), "Skins/Default skins/Skin2");
  t.Frames(60);
  // The system was installed by the first Start and ran every frame since.
  EXPECT_NE(t.engine().GetSystem<SkeletonAnimationSystem>(), nullptr);
  TrackEntry* run = hero->animationState()->GetCurrent(0);
  ASSERT_NE(run, nullptr);
  // Sixty frames are run, but the tolerance of two frames leaves open whether the first ones
  // already move the animation on.
  EXPECT_NEAR(run->trackTime(), 59.0f / 60.0f, 2.0f / 60.0f);
  EXPECT_TRUE(run->loop());
}

TEST(SkeletonAnimation, ShowingTheCurrentAnimationDoesNotRestartIt) {
  TestEngine t;
  ASSERT_TRUE(t.Load(kHeroScene));
  SkeletonAnimation* hero = HeroOf(t);
  t.Frames(20);
  TrackEntry* run = hero->animationState()->GetCurrent(0);
  hero->SetAnimationName("Run");
  // The same entry pointer means that the track was left alone; a restart would have made a new
  // entry.
  EXPECT_EQ(hero->animationState()->GetCurrent(0), run);
  hero->SetAnimationName("Idle1");
  EXPECT_EQ(hero->animationName(), "Idle1");
  // The scene asked for looping, and that setting carries over when only the name changes.
  EXPECT_TRUE(hero->animationState()->GetCurrent(0)->loop());
  // An unknown name leaves the animation as it was.
  LogCapture log;
  hero->SetAnimationName("NoSuchAnim_ComponentTest");
  EXPECT_EQ(hero->animationName(), "Idle1");
  EXPECT_EQ(log.Count("NoSuchAnim_ComponentTest"), 1);
}

TEST(SkeletonAnimation, AttackEventsReachListenersThroughTheFrameLoop) {
  TestEngine t;
  ASSERT_TRUE(t.Load(kHeroScene));
  SkeletonAnimation* hero = HeroOf(t);
  int attacks = 0;
  int completions = 0;
  AnimationStateListener l;
  l.event = [&](TrackEntry&, const AnimationEvent& e) { attacks += e.name() == "Attack" ? 1 : 0; };
  // The component's life token is the listener's owner, so the state stops calling the listener
  // once the component is gone.
  hero->animationState()->AddListener(l, hero->lifeToken());
  TrackEntry* e = hero->SetAnimation("Attack1", false);
  ASSERT_NE(e, nullptr);
  e->Complete = [&](TrackEntry&) {
    ++completions;
    // Replaces the attack from inside its own completion. One second of frames must be enough for
    // the attack to finish and "Idle1" to take over.
    hero->SetAnimation("Idle1", true);
  };
  t.Frames(60);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(hero->animationName(), "Idle1");
}

TEST(SkeletonAnimation, SkinsComposeAndAMissingOneChangesNothing) {
  TestEngine t;
  ASSERT_TRUE(t.Load(kHeroScene));
  SkeletonAnimation* hero = HeroOf(t);
  Color before = hero->skeleton()->FindSlot("torso")->color;
  // Skins are added in order and later ones win: Skin1 comes last, so its torso colour replaces
  // the one from Skin2. The result is a new skin with a name of its own.
  ASSERT_TRUE(hero->SetSkinByAddingSkins({"Skins/Default skins/Skin2", "Skins/Default skins/Skin1"}));
  EXPECT_EQ(hero->skeleton()->skin()->name(), "character-base");
  Color red = hero->skeleton()->FindSlot("torso")->color;
  EXPECT_NE(red, before);
  LogCapture log;
  // Skin3 exists, but one missing name rejects the whole list, so the earlier look must stay as it
  // was.
  EXPECT_FALSE(hero->SetSkinByAddingSkins({"Skins/Default skins/Skin3", "Skins/NoSuchSkin_ComponentTest"}));
  EXPECT_EQ(hero->skeleton()->FindSlot("torso")->color, red);
  EXPECT_FALSE(hero->SetSkin("Skins/NoSuchSkin_ComponentTest"));
  EXPECT_EQ(hero->skeleton()->skin()->name(), "character-base");
  EXPECT_EQ(log.Count("NoSuchSkin_ComponentTest"), 1);
  ASSERT_TRUE(hero->SetSkin("Skins/Default skins/Skin2"));
  EXPECT_EQ(hero->skeleton()->FindSlot("torso")->color, before);
}

TEST(SkeletonAnimation, DrawsAtTheObjectAndTurnsWithIt) {
  TestEngine t;
  ASSERT_TRUE(t.Load(kHeroScene));
  SkeletonAnimation* hero = HeroOf(t);
  hero->SetAnimation("Idle1", true);
  // No frame has run since the animation changed, so the pose has to be brought up to date by hand
  // before drawing.
  hero->Refresh();
  RecordingPainter right;
  hero->Draw(right);
  EXPECT_NEAR(right.minY, 1.0f, 0.03f);  // feet on the object's position
  EXPECT_GT(right.maxX, 3.4f);           // the sword ahead, to the right
  hero->transform().SetLocalEulerAngles({0, 180, 0});
  RecordingPainter left;
  // There is no Refresh after the turn, so Draw itself has to pick up the object's new rotation.
  hero->Draw(left);
  // Turned about the vertical axis: mirrored about the object's x, the sword now on the left.
  EXPECT_NEAR(left.minX, 6.0f - right.maxX, 0.01f);
  EXPECT_NEAR(left.maxX, 6.0f - right.minX, 0.01f);
  EXPECT_NEAR(left.minY, right.minY, 0.01f);
}

TEST(SkeletonAnimation, FrozenGameTimeHoldsItUnlessItUsesRealTime) {
  TimeScaleReset reset;
  TestEngine t;
  ASSERT_TRUE(t.Load(R"({"objects": [
    {"name": "Game", "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "hero", "animationName": "Run"}]},
    {"name": "Menu", "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": "hero", "animationName": "Idle1",
                                     "unscaledTime": true, "scale": 50}]}]})"));
  // One frame lets both components start before their times are noted and the clock is frozen.
  t.Frame();
  auto* game = GameObject::Find("Game")->GetComponent<SkeletonAnimation>();
  auto* menu = GameObject::Find("Menu")->GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(game->valid());
  ASSERT_TRUE(menu->valid());
  EXPECT_FALSE(menu->drawsInWorld());
  Time::SetTimeScale(0.0f);
  float g0 = game->animationState()->GetCurrent(0)->trackTime();
  float m0 = menu->animationState()->GetCurrent(0)->trackTime();
  t.Frames(30);
  // Compared exactly, since a scale of 0 must add nothing at all, while the menu figure gains 30
  // frames, or 0.5 s.
  EXPECT_EQ(game->animationState()->GetCurrent(0)->trackTime(), g0);
  EXPECT_NEAR(menu->animationState()->GetCurrent(0)->trackTime(), m0 + 0.5f, 0.02f);
  // The canvas draws it in canvas units.
  RecordingPainter p;
  menu->Draw(p, Affine2::Translation({100, 200}));
  EXPECT_NEAR(p.minY, 200.0f, 1.5f);
  // The figure is about 1.6 tall and the scale is 50, so it covers about 80 canvas units upward
  // from 200.
  EXPECT_NEAR(p.maxY, 280.0f, 4.0f);
}

TEST(SkeletonAnimation, BadAssetLeavesAnInertComponent) {
  LogCapture log;
  TestEngine t;
  ASSERT_TRUE(t.Load(R"({"objects": [{"name": "Hero", "components": [
    {"type": "SkeletonAnimation", "skeletonDataAsset": "no_such_skeleton", "animationName": "Run"}]}]})"));
  t.Frames(3);
  SkeletonAnimation* hero = HeroOf(t);
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->valid());
  EXPECT_EQ(hero->SetAnimation("Run", true), nullptr);
  EXPECT_FALSE(hero->SetSkin("default"));
  RecordingPainter p;
  hero->Draw(p);
  EXPECT_TRUE(p.calls.empty());
  // Three frames and several calls have gone by, yet the failed load is logged only once.
  EXPECT_EQ(log.Count("no_such_skeleton"), 1);
  // Data set from code later works.
  hero->SetSkeletonDataAsset("hero");
  EXPECT_TRUE(hero->valid());
  // The animation name outlives the failed load and is played as soon as there is data for it.
  EXPECT_EQ(hero->animationName(), "Run");
}
