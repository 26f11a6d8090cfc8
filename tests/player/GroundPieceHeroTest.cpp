/*
 * Runs the real hero prefab against springs, bricks, sliding steps, teleports, elevators, falling
 * ground and breaking platforms, and checks both sides of each contact. A test builds a level
 * around one piece, usually lets the hero settle, then walks, strikes or places it and steps frame
 * by frame. Most waiting loops carry a frame limit, so a piece that does not react fails an
 * assertion and does not hang the run. Durations are measured by counting frames, with a tolerance
 * of a few frames where contact and animation steps may not line up.
 */
#include <gtest/gtest.h>

#include "PlacedPrefab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HeroWorld.h"
#include "anim/Animator.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "vocab/State.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"
#include "world/platforms/BrickBreakCtrl.h"
#include "world/platforms/SpingCtrl.h"

// The ground pieces with the real hero prefab.
namespace {

// Length of one frame at 60 frames per second, used to turn frame counts into seconds.
constexpr float kFrame = 1.0f / 60.0f;

// A level: camera, a long floor with its top at 0 (unless `floor` is false), the start, the
// pieces and the hero.
std::string Level(const std::string& pieces, float startX, float startY, bool floor = true) {
  return HeroWorld::Camera() + "," + (floor ? HeroWorld::Box("Floor", 10, -0.5f, 40, 1) + "," : std::string()) +
         HeroWorld::Start(startX, startY) + "," + pieces + "," + HeroWorld::Hero();
}

GameObject* Find(const std::string& path) { return GameObject::Find(path); }

// Puts the standing hero at (x, y), still.
void PlaceHero(HeroWorld& w, float x, float y) {
  w.hero().transform().SetPosition({x, y, 0.0f});
  // Without this the hero would keep the speed it had before the move and could slide or drop off
  // the spot it was put on.
  w.body().SetVelocity(Vector2::zero());
}

// ---- spring ----

class HeroSpring : public ::testing::TestWithParam<float> {};

TEST_P(HeroSpring, ThrowsTheHeroStandingOnItAtThePushMomentWith600TimesXForce) {
  const float xForce = GetParam();
  HeroWorld w;
  ASSERT_TRUE(w.Load(
      Level(PlacedPrefabWith("Spring", 3, 0, R"({"": {"SpingCtrl": {"_xForce": )" + HeroWorld::Num(xForce) + "}}}"), 0,
            0.1f)));
  ASSERT_TRUE(w.Settle());
  auto* spring = Find("/Spring")->GetComponent<SpingCtrl>();
  PlaceHero(w, 3, 0.6f);  // just above the plate

  // Both hold the index of the first frame at which the event was seen, and -1 until then. Their
  // difference is the squeeze time.
  int landed = -1;
  int thrown = -1;
  float fastest = 0.0f;
  for (int n = 0; n < 90; ++n) {
    w.Frame();
    if (landed < 0 && spring->player()) landed = n;
    if (thrown < 0 && w.hero().MyState() == State::Fly) thrown = n;
    // Only the throw frame and the three after it count. The peak is taken because gravity slows
    // the hero from the first step on.
    if (thrown >= 0 && n <= thrown + 3) fastest = std::max(fastest, w.velocity().y);
  }
  ASSERT_GE(landed, 0) << "the spring remembers the hero on its top";
  ASSERT_GE(thrown, 0) << "the hero is thrown";
  // The spring squeezes 0.25 s before it lets go.
  EXPECT_NEAR(static_cast<float>(thrown - landed) * kFrame, 0.25f, 3.0f * kFrame);
  // A force of 600 × xForce for one 0.02 s step on a hero of mass 1, less a step of gravity.
  const float expected = 600.0f * xForce * 0.02f / w.body().mass();
  // For an xForce of 1 the expected speed is 600 × 1 × 0.02 / 1 = 12, and for 2 it is 24. The
  // margin of 1 leaves room for the gravity step.
  EXPECT_NEAR(fastest, expected, 1.0f);
  EXPECT_GT(fastest, expected - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Forces, HeroSpring, ::testing::Values(1.0f, 2.0f));

TEST(HeroSpringLeft, AHeroThatLeftBeforeThePushMomentIsNotThrown) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("Spring", 3, 0), 0, 0.1f)));
  ASSERT_TRUE(w.Settle());
  auto* spring = Find("/Spring")->GetComponent<SpingCtrl>();
  auto* anim = Find("/Spring")->GetComponent<Animator>();
  PlaceHero(w, 3, 0.6f);
  // Waits for the spring to register the hero, as the squeeze is timed from that contact.
  for (int n = 0; n < 30 && !spring->player(); ++n) w.Frame();
  ASSERT_NE(spring->player(), nullptr);
  // 0.1 s falls inside the 0.25 s squeeze, so the hero can still leave before the release.
  w.Seconds(0.1f);
  EXPECT_TRUE(anim->IsInState("push")) << "the spring squeezes";
  PlaceHero(w, -2, 0.05f);  // gone before the release
  float fastest = 0.0f;
  // 40 frames are about 0.67 s, well past the release, so a late throw would still be caught.
  for (int n = 0; n < 40; ++n) {
    w.Frame();
    fastest = std::max(fastest, w.velocity().y);
  }
  EXPECT_EQ(spring->player(), nullptr);
  EXPECT_TRUE(anim->IsInState("idle")) << "the push played out";
  EXPECT_NE(w.hero().MyState(), State::Fly);
  EXPECT_LT(fastest, 1.0f) << "nobody was thrown";
}

// ---- brick ----

TEST(HeroBrick, BarsTheWayUntilTwoSwordHitsBreakIt) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("Brick", 1.5f, 0.5f), 0, 0.1f)));
  ASSERT_TRUE(w.Settle());
  auto* brick = Find("/Brick")->GetComponent<BrickBreakCtrl>();
  w.hero().OnControllMove(1.0f);
  w.Seconds(1.0f);
  // The brick at 1.5 has to stop the hero on its near side. This also brings the hero within sword
  // reach for the strikes.
  EXPECT_LT(w.position().x, 1.0f) << "the brick bars the way";
  w.hero().OnStop();
  w.Seconds(0.2f);

  auto strike = [&] {
    w.hero().OnClickAttack();
    // At least two frames are run before the end of the attack is accepted, so a strike that has
    // not yet begun is not taken for a finished one. The limit of 120 frames is 2 s.
    for (int i = 0; i < 120 && (w.hero().hasAttack() || i < 2); ++i) w.Frame();
  };
  strike();
  EXPECT_EQ(brick->count(), 1);
  EXPECT_TRUE(Find("/Brick/Look/Cracks")->activeInHierarchy()) << "cracked";
  // The first hit changes only the look. The collider has to stay on until the second, or the way
  // would open too early.
  EXPECT_TRUE(Find("/Brick")->GetComponent<Collider2D>()->enabled());
  strike();
  EXPECT_EQ(brick->count(), 2);
  EXPECT_FALSE(Find("/Brick/Look")->activeSelf()) << "broken";
  EXPECT_FALSE(Find("/Brick")->GetComponent<Collider2D>()->enabled());

  w.hero().OnControllMove(1.0f);
  w.Seconds(1.0f);
  EXPECT_GT(w.position().x, 2.5f) << "the way is open";
}

// ---- sliding step ----

TEST(HeroSlideStep, TheShovedHandleDrivesTheStepAndStopsAtItsEnd) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("SlideStep", 3, 0), 0, 0.1f)));
  ASSERT_TRUE(w.Settle());
  Transform& handle = Find("/SlideStep/Handle")->transform();
  Transform& step = Find("/SlideStep/Track/Step")->transform();
  EXPECT_NEAR(handle.localPosition().x, 0.0f, 1e-3f);
  w.hero().OnControllMove(1.0f);
  float most = 0.0f;
  for (int n = 0; n < 180; ++n) {
    w.Frame();
    const float x = handle.localPosition().x;
    most = std::max(most, x);
    // Checked on each frame, so a handle that overshoots its end and springs back is caught too.
    ASSERT_LE(x, 1.0f + 1e-4f) << "frame " << n;
    // The step moves twice as far as the handle: a handle at 0.5 puts it at 1.0.
    ASSERT_NEAR(step.localPosition().x, 2.0f * x, 1e-4f) << "frame " << n;
  }
  EXPECT_NEAR(most, 1.0f, 1e-4f) << "shoved all the way";
  // With the handle at its end of 1 the step is 2 along its track, and the piece stands at 3,
  // which gives 5 in the world.
  EXPECT_NEAR(step.position().x, 5.0f, 1e-3f);
  EXPECT_LT(w.position().x, 3.9f) << "the handle's end holds the hero";
}

// ---- teleport ----

TEST(HeroTeleport, RunningIntoAGateComesOutOfTheOtherAtSpeed) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("TeleportPair", 3, 0), 0, 0.1f)));
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  float before = 0.0f;
  int n = 0;
  for (; n < 180 && w.position().x < 5.0f; ++n) {
    // Read before the frame is run, so when the loop ends this is the speed from just before the
    // jump to the other gate.
    before = w.velocity().x;
    w.Frame();
  }
  ASSERT_LT(n, 180) << "the hero went through";
  const Vector3 appear = Find("/TeleportPair/GateB/AppearPoint")->transform().position();
  EXPECT_NEAR(w.position().x, appear.x, 0.15f);
  EXPECT_NEAR(w.position().y, appear.y, 0.1f);
  EXPECT_GT(before, 2.0f);
  EXPECT_NEAR(w.velocity().x, before, 0.5f) << "it keeps its velocity";
  // Arriving at speed could still end in a stop at the exit, so half a second more shows that the
  // hero keeps running.
  w.Seconds(0.5f);
  EXPECT_GT(w.position().x, appear.x + 1.0f) << "and runs on";
}

// ---- animated elevator ----

TEST(HeroElevator, CarriesTheHeroAsAChildAndLetsGoWhenItStepsOff) {
  HeroWorld w;
  // Ground to the right of the cabin, level with its floor at the bottom of the ride.
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Box("Dock", 6, -0.5f, 9.6f, 1) + "," +
                     HeroWorld::Start(0, 0.1f) + "," + PlacedPrefabWith("ElevatorAnimated", 0, 0) + "," +
                     HeroWorld::Hero()));
  GameObject* cabin = Find("/ElevatorAnimated/Container");
  // The ride may only be judged once the hero is a child of the cabin. That parent link is what
  // the later checks follow up and down.
  for (int n = 0; n < 120 && w.hero().gameObject().parent() != cabin; ++n) w.Frame();
  ASSERT_EQ(w.hero().gameObject().parent(), cabin) << "standing in the cabin makes the hero its child";
  while (Time::time() < 4.0f) w.Frame();  // at the top from 3.5 s to 4.5 s
  EXPECT_NEAR(cabin->transform().position().y, 4.0f, 1e-3f);
  EXPECT_NEAR(w.position().y, 4.0f, 0.05f) << "it rode up";
  EXPECT_EQ(w.hero().gameObject().parent(), cabin);

  while (Time::time() < 7.2f) w.Frame();  // back at the bottom
  // Still in the cabin at the bottom, level with the dock, whose left edge is at 6 - 4.8 = 1.2.
  // The hero can walk straight across.
  EXPECT_NEAR(w.position().y, 0.0f, 0.05f);
  w.hero().OnControllMove(1.0f);
  w.Seconds(1.0f);
  EXPECT_GT(w.position().x, 2.0f) << "walked out onto the dock";
  EXPECT_EQ(w.hero().gameObject().parent(), nullptr) << "stepping off detaches it to the root";
}

TEST(HeroElevator, TheWallSensorBumpingTheCabinPausesItsAnimatorForOneAndAHalfSeconds) {
  HeroWorld w;
  // The cabin floor (0.7 to 1.0) hangs at the hero's chest; a slow ride keeps it there.
  ASSERT_TRUE(w.Load(
      Level(PlacedPrefabWith("ElevatorAnimated", 3, 1.0f, R"({"Container": {"Animator": {"speed": 0.1}}})"), 0, 0.1f)));
  ASSERT_TRUE(w.Settle());
  auto* anim = Find("/ElevatorAnimated/Container")->GetComponent<Animator>();
  w.hero().OnControllMove(1.0f);
  int n = 0;
  for (; n < 120 && anim->enabled(); ++n) w.Frame();
  ASSERT_FALSE(anim->enabled()) << "the bump paused the cabin";
  w.hero().OnStop();
  // Taken while the animator is off. Comparing it on each paused frame shows that the clip is held
  // and does not run on unseen.
  const float clip = anim->normalizedTime();
  int paused = 0;
  // The limit of 200 frames ends the loop if the animator stays off, and the duration check below
  // then fails.
  while (!anim->enabled() && paused < 200) {
    EXPECT_FLOAT_EQ(anim->normalizedTime(), clip) << "the ride is held";
    w.Frame();
    ++paused;
  }
  // 1.5 s is 90 frames, and the margin of 2.5 frames accepts counts from 88 to 92.
  EXPECT_NEAR(static_cast<float>(paused) * kFrame, 1.5f, 2.5f * kFrame);
}

// ---- falling ground and breaking platform ----

TEST(HeroFallGround, GivesWayUnderTheHeroAndComesBack) {
  HeroWorld w;
  // A pit floor 3 below; the falling ground bridges it.
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Box("Pit", 0, -3.5f, 20, 1) + "," +
                     HeroWorld::Start(0, 0.1f) + "," + PlacedPrefabWith("FallGround", 0, 0) + "," + HeroWorld::Hero()));
  auto* block = Find("/FallGround/Block")->GetComponent<Collider2D>();
  int n = 0;
  // A height below -1 can only be reached through the bridge, so it marks the moment the ground
  // has given way.
  for (; n < 240 && w.position().y > -1.0f; ++n) w.Frame();
  ASSERT_LT(n, 240) << "the ground fell away";
  EXPECT_FALSE(block->enabled());
  for (int i = 0; i < 360 && !block->enabled(); ++i) w.Frame();
  EXPECT_TRUE(block->enabled()) << "it came back";
  // The pit's top is at -3.5 + 0.5 = -3. The returning block must not carry the hero back up.
  EXPECT_NEAR(w.position().y, -3.0f, 0.05f) << "the hero stands in the pit";
}

TEST(HeroBreakPlatform, ALandingBreaksItAndARunIntoItsSideDoesNot) {
  {
    SCOPED_TRACE("landing");
    HeroWorld w;
    // The start lies just above the platform's top at 1.8, so the spawn itself gives the landing.
    // Settling first would let the break pass before it is watched.
    ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("BreakPlatform", 0, 1.6f), 0, 1.9f)));
    auto* fx = Find("/BreakPlatform/FxBreak")->GetComponent<ParticleSystem>();
    bool played = false;
    for (int n = 0; n < 180; ++n) {
      w.Frame();
      // Once true it stays true, because the effect may have ended long before the last of the 180
      // frames.
      played = played || fx->isPlaying();
    }
    EXPECT_TRUE(played);
    EXPECT_NEAR(w.position().y, 0.0f, 0.05f) << "it fell through to the floor";
  }
  {
    SCOPED_TRACE("side");
    HeroWorld w;
    // Its top (1.8) is too high to climb over; the hero runs into the side at chest height.
    ASSERT_TRUE(w.Load(Level(PlacedPrefabWith("BreakPlatform", 3, 1.6f), 0, 0.1f)));
    ASSERT_TRUE(w.Settle());
    w.hero().OnControllMove(1.0f);
    w.Seconds(1.5f);
    // An open run of 1.5 s would go far beyond 2. The idle state and the live collider below show
    // that the hero was stopped by an unbroken platform.
    EXPECT_LT(w.position().x, 2.0f) << "it bars the way";
    EXPECT_TRUE(Find("/BreakPlatform")->GetComponent<Animator>()->IsInState("idle"));
    EXPECT_TRUE(Find("/BreakPlatform")->GetComponent<Collider2D>()->enabled());
  }
}

}  // namespace
