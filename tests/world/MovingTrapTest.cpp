/*
 * Plays small scenes frame by frame and measures how the moving traps behave: the crusher, the
 * falling, looping and spinning saws, and the arrow launcher. A test builds its scene from JSON
 * snippets, hands it to Load, looks up objects by path, then steps with Frame, Frames or Seconds
 * and reads positions, speeds and states. Load already runs one frame, so timings count that frame
 * too. Loops that wait for an event have a frame limit, so a trap that never acts fails an
 * assertion instead of hanging the run.
 */
#include <cmath>
#include <fstream>
#include <string>

#include "WorldFixture.h"
#include "anim/Animation.h"
#include "anim/Animator.h"
#include "anim/SkeletonAnimation.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonDataCache.h"
#include "core/Mathf.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "render/ParticleSystem.h"
#include "world/traps/AutoArrow.h"
#include "world/traps/FallTrapCtrl.h"
#include "world/traps/FallingSaw.h"
#include "world/traps/LoopingSaw.h"
#include "world/traps/SawRotate.h"

namespace {

// Length of one step in seconds. The tests count frames and multiply by this to compare with
// durations, so it has to match the step that the fixture's Frame advances.
constexpr float kFrame = 1.0f / 60.0f;

// ---------------------------------------------------------------------------------------------
// Falling crusher

struct Crusher {
  // These pointers are borrowed from the loaded scene and own nothing, so a Crusher is built
  // afresh after each Load.
  Transform* block = nullptr;
  Rigidbody2D* body = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  ParticleSystem* fx = nullptr;
  FallTrapCtrl* trap = nullptr;

  // The root path needs a "Block" child, because the first lookup is dereferenced at once. The
  // other lookups may leave null pointers, which complete() reports.
  explicit Crusher(const std::string& root) {
    block = &WorldTest::Find(root + "/Block")->transform();
    body = WorldTest::Get<Rigidbody2D>(root + "/Block");
    skeleton = WorldTest::Get<SkeletonAnimation>(root + "/Block");
    fx = WorldTest::Get<ParticleSystem>(root + "/Block/FxNuke");
    trap = WorldTest::Get<FallTrapCtrl>(root + "/Block");
  }
  // Assert this before using the other helpers, which dereference without checking. The order
  // matters: valid() is called only once skeleton is known not to be null.
  bool complete() const { return block && body && skeleton && skeleton->valid() && fx && trap; }
  // Local to the prefab's root, so 0 is the rest height wherever the crusher is placed. With the
  // root at y = 6, the world's y = 0 reads as -6 here.
  float height() const { return block->localPosition().y; }
  // True while "attack" is the current animation, which covers the shake before the drop. It does
  // not show that the block is falling; the gravity scale tells that.
  bool attacking() const { return skeleton->animationName() == FallTrapCtrl::kAttack; }
};

struct CrusherCase {
  const char* name;
  bool onHero;  // a "Player" box stands under it
};

const CrusherCase kCrusherCases[] = {{"onto the floor", false}, {"onto a hero stand-in", true}};

// Three whole cycles: hang 2-5 s, shake until the "attack" event (gravity 0, not moving), drop,
// blast and "stand" on landing, lie 2-5 s, rise to local height 0 in 1 s.
TEST_F(WorldTest, CrusherHangsShakesDropsBlastsLiesRisesAndFallsAgain) {
  for (const CrusherCase& c : kCrusherCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 20, 1) + "," + PlacedPrefab("Crusher", 0, 6) +
                     (c.onHero ? "," + Player(0, 0) : std::string())));
    Crusher k("/Crusher");
    ASSERT_TRUE(k.complete());
    EXPECT_EQ(k.body->gravityScale(), 0.0f) << "no gravity from the first frame";
    int frame = 1;  // Load ran the first frame
    for (int cycle = 0; cycle < 3; ++cycle) {
      SCOPED_TRACE("cycle " + std::to_string(cycle));
      // The first hang began before Load's frame, so it is counted from 0. Later hangs are counted
      // from the frame on which the rise was seen to end.
      const int hangFrom = cycle == 0 ? 0 : frame;
      // 400 frames are about 6.7 s, comfortably past the longest wait of 5 s, so running out of
      // frames means that the attack never came.
      while (!k.attacking() && frame < hangFrom + 400) {
        ASSERT_EQ(k.body->gravityScale(), 0.0f);
        ASSERT_NEAR(k.height(), 0.0f, 1e-4f) << "hangs at its rest height";
        Frame();
        ++frame;
      }
      ASSERT_TRUE(k.attacking());
      const float hang = (frame - hangFrom) * kFrame;
      // The state is sampled once a frame, so the measured wait may be off by a frame or two at
      // either end.
      EXPECT_GE(hang, FallTrapCtrl::kMinWait - kFrame);
      EXPECT_LE(hang, FallTrapCtrl::kMaxWait + 2 * kFrame);

      // The shake: it does not fall before the event, 0.45 s into "attack".
      const int shakeFrom = frame;
      // The gravity scale leaving 0 is the sign that the event has fired. Until then the block
      // must not move at all.
      while (k.body->gravityScale() == 0.0f && frame < shakeFrom + 120) {
        ASSERT_NEAR(k.height(), 0.0f, 1e-4f) << "no fall before the attack event";
        Frame();
        ++frame;
      }
      EXPECT_EQ(k.body->gravityScale(), FallTrapCtrl::kFallGravityScale);
      // 0.45 s is 27 frames, and the tolerance of one and a half frames accepts a count from 26 to
      // 28.
      EXPECT_NEAR((frame - shakeFrom) * kFrame, 0.45f, 1.5f * kFrame);

      const int dropFrom = frame;
      // The landing is recognised by its blast, so this loop relies on the effect being silent
      // when the drop begins.
      while (!k.fx->isPlaying() && frame < dropFrom + 180) {
        Frame();
        ++frame;
      }
      ASSERT_TRUE(k.fx->isPlaying()) << "the landing blast";
      // Stopping the blast by hand makes the later checks meaningful: if it plays during the rise,
      // it was started again, and the next cycle's drop loop cannot end on an old blast.
      k.fx->Stop(true);
      EXPECT_EQ(k.skeleton->animationName(), FallTrapCtrl::kStand);
      // Its spikes (1.45 below the origin) on the floor, or on the 1.6-high stand-in (which the
      // block presses a little into the floor at first).
      const float floorHeight = -6.0f + 1.45f;
      const float restHeight = k.height();
      if (c.onHero) {
        EXPECT_GT(restHeight, floorHeight + 1.2f);
      } else {
        EXPECT_NEAR(restHeight, floorHeight, 0.05f);
      }

      const int lieFrom = frame;
      while (!k.trap->isRising() && frame < lieFrom + 400) {
        ASSERT_NEAR(k.height(), restHeight, 0.1f) << "stays down";
        Frame();
        ++frame;
      }
      ASSERT_TRUE(k.trap->isRising());
      const float lie = (frame - lieFrom) * kFrame;
      EXPECT_GE(lie, FallTrapCtrl::kMinWait - kFrame);
      EXPECT_LE(lie, FallTrapCtrl::kMaxWait + 2 * kFrame);
      EXPECT_EQ(k.body->gravityScale(), 0.0f);
      // The block leaves contact as it starts to rise, and that must not count as another landing.
      EXPECT_FALSE(k.fx->isPlaying()) << "leaving the floor blasts nothing";

      const int riseFrom = frame;
      while (k.trap->isRising() && frame < riseFrom + 120) {
        Frame();
        ++frame;
      }
      // One second is 60 frames, so a count from 59 to 61 passes.
      EXPECT_NEAR((frame - riseFrom) * kFrame, FallTrapCtrl::kRiseSeconds, 1.5f * kFrame);
      // The block has to come back to exactly its rest height, or the error would add up and break
      // the hanging check of the next cycle.
      EXPECT_NEAR(k.height(), 0.0f, 1e-4f);
      EXPECT_NEAR(k.block->localPosition().x, 0.0f, 0.01f);
    }
  }
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

// The animation only shakes it: without the event in "attack" it plays and never drops.
TEST_F(WorldTest, CrusherWithoutAnAttackEventNeverFalls) {
  const std::string path = ::testing::TempDir() + "crusher_no_event.json";
  {
    // The inner block closes the stream, so the whole file is on disk before Load reads it.
    std::ofstream out(path);
    // Both animations that the trap plays are present, but "attack" carries no event, so the
    // missing event is the one thing that can keep the block up.
    out << R"({"skeleton": {"format": 1}, "bones": [{"name": "root"}],
               "animations": {"stand": {"duration": 1}, "attack": {"duration": 0.5}}})";
  }
  ASSERT_TRUE(
      Load(Ground("Floor", 0, -0.5f, 20, 1) + "," +
           PlacedPrefab("Crusher", 0, 6,
                        R"("override": {"Block": {"SkeletonAnimation": {"skeletonDataAsset": ")" + path + R"("}}})")));
  Crusher k("/Crusher");
  ASSERT_TRUE(k.complete());
  bool attacked = false;
  // 12 s outlast the longest wait of 5 s and the half-second animation, so the attack must have
  // begun within the loop.
  for (int i = 0; i < 12 * 60; ++i) {
    Frame();
    // Remembered across frames, since the animation may no longer be the current one when the loop
    // ends.
    attacked = attacked || k.attacking();
    ASSERT_EQ(k.body->gravityScale(), 0.0f);
    ASSERT_NEAR(k.height(), 0.0f, 1e-4f);
  }
  EXPECT_TRUE(attacked) << "the fall step came and played the animation";
  EXPECT_FALSE(k.fx->isPlaying());
  // Drops the cached skeleton data, so that what was read from the temporary file does not linger
  // for other tests.
  SkeletonDataCache::Clear();
}

TEST_F(WorldTest, CrusherSkeletonDeclaresTheAttackEventInItsAttackAnimation) {
  auto data = SkeletonDataCache::Load("crusher");
  ASSERT_NE(data, nullptr) << "assets/skeletons/crusher.json loads by its bare name";
  // One constant names both the event and the animation, so it is looked up in both lists. The
  // moment at which the event fires is measured by the three-cycle test above.
  EXPECT_NE(data->FindEvent(FallTrapCtrl::kAttack), nullptr);
  const Animation* attack = data->FindAnimation(FallTrapCtrl::kAttack);
  ASSERT_NE(attack, nullptr);
  EXPECT_NE(data->FindAnimation(FallTrapCtrl::kStand), nullptr);
  EXPECT_GE(attack->duration(), 0.4f);
  EXPECT_LE(attack->duration(), 0.6f);
}

// ---------------------------------------------------------------------------------------------
// Falling saw

TEST_F(WorldTest, FallingSawNeverFallsFasterThanTenAndKeepsItsSidewaysSpeedUntilClamped) {
  // There is no floor in this scene. In four seconds the saw falls roughly 5 units freely and 30
  // more at the speed limit, so it stays well above y = 0.
  ASSERT_TRUE(Load(PlacedPrefab("FallingSaw", 0, 80)));
  auto* body = Get<Rigidbody2D>("/FallingSaw");
  ASSERT_NE(body, nullptr);
  body->SetVelocity({3, 0});
  bool clamped = false;
  for (int i = 0; i < 4 * 60; ++i) {
    Frame();
    const Vector2 v = body->velocity();
    ASSERT_GE(v.y, -FallingSaw::kMaxFallSpeed) << "frame " << i;
    // The clamp sets the sideways speed to 0, so the first frame with x at 0 marks the moment it
    // took hold. At 9.81 per second squared that is about frame 61, and the bound of 50 leaves
    // some room.
    if (!clamped && v.x == 0.0f) {
      clamped = true;
      EXPECT_GT(i, 50) << "free fall first (10 / 9.81 s)";
    }
    // Once clamped, both components must hold exactly on every later frame, while before that the
    // sideways speed must stay as it was given.
    if (clamped) {
      ASSERT_EQ(v.x, 0.0f) << "frame " << i;
      ASSERT_EQ(v.y, -FallingSaw::kMaxFallSpeed) << "frame " << i;
    } else {
      ASSERT_NEAR(v.x, 3.0f, 1e-4f) << "frame " << i;
    }
  }
  EXPECT_TRUE(clamped);
}

// The velocity set by the test and the one expected a single frame later.
struct SawVelocityCase {
  Vector2 before;
  Vector2 after;
};

TEST_F(WorldTest, FallingSawClampsOnlyVerticalSpeedsBeyondTen) {
  // Beyond 10 either way, y is cut to 10 with its sign kept and x is lost. Exactly -10 is still
  // allowed, so {-2, -10} keeps its sideways speed.
  const SawVelocityCase cases[] = {
      {{3, 12}, {0, 10}},     {{3, -12}, {0, -10}},   {{-4, 10.5f}, {0, 10}},
      {{3, 9.5f}, {3, 9.5f}}, {{-2, -10}, {-2, -10}}, {{5, 0}, {5, 0}},
  };
  for (const SawVelocityCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.before.x) + ", " + std::to_string(c.before.y));
    // With gravity off, the clamp is what can alter the velocity in that one frame, so the cases
    // at and below the limit can be compared directly.
    ASSERT_TRUE(Load(PlacedPrefab("FallingSaw", 0, 10, R"("override": {"": {"Rigidbody2D": {"gravityScale": 0}}})")));
    auto* body = Get<Rigidbody2D>("/FallingSaw");
    body->SetVelocity(c.before);
    Frame();
    EXPECT_NEAR(body->velocity().x, c.after.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, c.after.y, 1e-4f);
  }
}

TEST_F(WorldTest, FallingSawLandsOnGroundAndSpins) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 20, 1) + "," + PlacedPrefab("FallingSaw", 0, 5)));
  // The fall from height 5 takes about one second, which leaves two for the saw to settle.
  Seconds(3);
  EXPECT_NEAR(Pos("/FallingSaw").y, 0.45f, 0.05f) << "its solid rim rests on the floor";
  const float before = Find("/FallingSaw/Blade")->transform().eulerAngles().z;
  Frames(6);
  const float after = Find("/FallingSaw/Blade")->transform().eulerAngles().z;
  // Six frames are 0.1 s, a turn of -36 degrees, which wraps to 324. Wrapping the measured
  // difference as well keeps the result right when the angle passes 0 between the two readings.
  EXPECT_NEAR(Mathf::Repeat360(after - before), Mathf::Repeat360(-360.0f * 0.1f), 0.5f) << "clockwise, a turn a second";
}

// ---------------------------------------------------------------------------------------------
// Looping saw

std::string LoopingSawObject(float radius, bool vertical, float speed) {
  // Places a looping saw at height 3 with its radius, axis and speed overridden in the JSON, so
  // each test can pick its own path. The speed's sign chooses the first direction.
  return PlacedPrefab("LoopingSaw", 0, 3,
                      R"("override": {"": {"LoopingSaw": {"_radius": )" + WorldTest::Num(radius) +
                          R"(, "_isVertical": )" + (vertical ? "true" : "false") + R"(, "_speed": )" +
                          WorldTest::Num(speed) + "}}}");
}

TEST_F(WorldTest, LoopingSawWithRadiusZeroTurnsEveryFrame) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ASSERT_TRUE(Load(LoopingSawObject(0, vertical, 3)));
    auto* saw = Get<LoopingSaw>("/LoopingSaw");
    Transform& mover = Find("/LoopingSaw/Mover")->transform();
    float last = saw->currentSpeed();
    // Load's frame has already taken one step. With no radius that step ends outside the range, so
    // the speed has turned from 3 to -3 before the loop starts.
    EXPECT_EQ(last, -3.0f) << "the first frame's step went out and turned it";
    for (int i = 0; i < 30; ++i) {
      Frame();
      ASSERT_EQ(saw->currentSpeed(), -last) << "frame " << i;
      last = saw->currentSpeed();
      const Vector3 p = mover.localPosition();
      // Turning each frame, the mover swings about its centre and never gets further than one
      // step, 3 / 60 = 0.05.
      ASSERT_LE(std::fabs(vertical ? p.y : p.x), 3.0f * kFrame + 1e-5f);
      ASSERT_EQ(vertical ? p.x : p.y, 0.0f);
    }
  }
}

struct ShuttleCase {
  float radius;
  bool vertical;
  float speed;
};

TEST_F(WorldTest, LoopingSawShuttlesWithinItsRadiusPlusOneFrame) {
  const ShuttleCase cases[] = {{1.5f, false, 3}, {1.5f, true, 3}, {2, false, -2.5f}, {0.75f, true, 6}};
  for (const ShuttleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.radius) + (c.vertical ? " vertical " : " horizontal ") + std::to_string(c.speed));
    ASSERT_TRUE(Load(LoopingSawObject(c.radius, c.vertical, c.speed)));
    auto* saw = Get<LoopingSaw>("/LoopingSaw");
    Transform& mover = Find("/LoopingSaw/Mover")->transform();
    auto* collider = Get<CircleCollider2D>("/LoopingSaw/Mover");
    // Reads the coordinate on the axis under test, so the same checks serve both directions.
    auto along = [&] { return c.vertical ? mover.localPosition().y : mover.localPosition().x; };
    // After Load's frame the mover is one step off centre, so its sign already shows which way it
    // set out.
    EXPECT_EQ(std::signbit(along()), std::signbit(c.speed)) << "the sign of the speed picks the first way";
    const float step = std::fabs(c.speed) * kFrame;
    float lo = along();
    float hi = along();
    int turns = 0;
    float lastSpeed = saw->currentSpeed();
    for (int i = 0; i < 8 * 60; ++i) {
      Frame();
      lo = std::min(lo, along());
      hi = std::max(hi, along());
      ASSERT_EQ(c.vertical ? mover.localPosition().x : mover.localPosition().y, 0.0f);
      // A turn shows as a change of speed between frames; its size stays the same and its sign
      // flips.
      if (saw->currentSpeed() != lastSpeed) ++turns;
      lastSpeed = saw->currentSpeed();
      // The deadly circle goes along (synced at the next physics step).
      const Vector2 centre = collider->bounds().center;
      // The collider may trail the mover, hence the allowance of two steps.
      ASSERT_LE(Vector2::Distance(centre, {mover.position().x, mover.position().y}), 2 * step + 1e-4f);
    }
    // The saw turns after reaching the radius, not before, and overshoots by at most one step.
    // With radius 1.5 and speed 3 the far point lies between 1.5 and 1.55.
    EXPECT_LE(hi, c.radius + step + 1e-4f);
    EXPECT_GE(hi, c.radius);
    EXPECT_GE(lo, -c.radius - step - 1e-4f);
    EXPECT_LE(lo, -c.radius);
    // One way takes 2 × radius / speed, plus up to a frame of overshoot.
    const float trip = 2 * c.radius / std::fabs(c.speed);
    // For radius 1.5 and speed 3 a trip takes 1 s, so 8 s must show between 6 and 9 turns. The
    // spare turn at each end covers the first trip, which starts from the centre, and the
    // rounding.
    EXPECT_GE(turns, static_cast<int>(8.0f / (trip + kFrame)) - 1);
    EXPECT_LE(turns, static_cast<int>(8.0f / trip) + 1);
  }
}

TEST_F(WorldTest, LoopingSawSpinsClockwiseAtAHundredDegreesASecond) {
  ASSERT_TRUE(Load(LoopingSawObject(2, false, 2)));
  Frames(59);  // one second with Load's frame
  // 100 degrees clockwise is -100, which reads as 260.
  EXPECT_NEAR(Find("/LoopingSaw/Mover/Blade")->transform().localEulerAngles().z, 260.0f, 0.01f);
}

// ---------------------------------------------------------------------------------------------
// Spinning saw

TEST_F(WorldTest, SpinningSawTurnsAtItsSpeed) {
  for (float speed : {90.0f, -360.0f, 0.0f, 45.5f}) {
    SCOPED_TRACE(speed);
    ASSERT_TRUE(
        Load(PlacedPrefab("SawSpinning", 0, 2, R"("override": {"": {"SawRotate": {"_speed": )" + Num(speed) + "}}}")));
    EXPECT_EQ(Get<SawRotate>("/SawSpinning")->speed(), speed);
    Frames(29);  // half a second with Load's frame
    // Thirty frames give half the speed in degrees: -360 turns by -180 and reads as 180, and 45.5
    // gives 22.75.
    EXPECT_NEAR(Find("/SawSpinning/Blade")->transform().localEulerAngles().z, Mathf::Repeat360(speed * 0.5f), 0.01f);
    EXPECT_EQ(Find("/SawSpinning")->transform().localEulerAngles().z, 0.0f) << "the collider's object stays";
  }
}

// ---------------------------------------------------------------------------------------------
// Arrow launcher

struct VisitorCase {
  const char* tag;  // "" for none
  bool twoColliders;
  // How many times the launcher should wind up during the five seconds.
  int shots;
};

// A box dropped into the zone, 3 out from the wall; the second collider 1.6 higher enters later.
std::string Visitor(const VisitorCase& c) {
  // An empty tag leaves the JSON field out altogether. The frozen rotation keeps the two boxes one
  // above the other, so the upper one enters after the lower.
  return std::string(R"({"name": "Visitor", )") + (*c.tag ? std::string(R"("tag": ")") + c.tag + R"(", )" : "") +
         R"("position": [3, 3.5], "components": [{"type": "Rigidbody2D", "freezeRotation": true},
           {"type": "BoxCollider2D", "size": [0.4, 0.4], "offset": [0, 0.2]})" +
         (c.twoColliders ? R"(, {"type": "BoxCollider2D", "size": [0.4, 0.4], "offset": [0, 1.8]})" : "") + "]}";
}

TEST_F(WorldTest, ArrowLauncherFiresOnceForEachPlayerThatWalksIn) {
  // The second row matters most: two colliders of one player enter one after the other and must
  // still give a single shot.
  const VisitorCase cases[] = {{"Player", false, 1}, {"Player", true, 1}, {"Item", false, 0}, {"", false, 0}};
  for (const VisitorCase& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.twoColliders ? " with two colliders" : ""));
    ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 20, 1) + "," + PlacedPrefab("ArrowLauncher", 0, 0) + "," + Visitor(c)));
    auto* anim = Get<Animator>("/ArrowLauncher");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(Get<AutoArrow>("/ArrowLauncher/Zone")->animator(), anim) << "its parent's animator";
    auto* arrowBox = Get<BoxCollider2D>("/ArrowLauncher/Arrow");
    Transform& arrow = Find("/ArrowLauncher/Arrow")->transform();
    int shots = 0;
    float farthest = arrow.localPosition().x;
    std::string last(anim->currentState());
    for (int i = 0; i < 5 * 60; ++i) {
      Frame();
      const std::string state(anim->currentState());
      // Counts entries into "windup" and not the frames spent there, so a windup of many frames is
      // one shot.
      if (state == "windup" && last != "windup") ++shots;
      if (state != "fire") {
        ASSERT_FALSE(arrowBox->isActiveAndEnabled()) << state << ": only a flying arrow shoves";
      }
      // Starts from the resting x, so it stays at 0.45 when no arrow ever flies.
      farthest = std::max(farthest, arrow.localPosition().x);
      last = state;
    }
    EXPECT_EQ(shots, c.shots);
    EXPECT_EQ(last, "idle");
    EXPECT_NEAR(arrow.localPosition().x, 0.45f, 1e-4f) << "a new arrow in the mouth";
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    if (c.shots > 0) {
      EXPECT_GT(farthest, 4.8f) << "it flew across the zone";
    } else {
      EXPECT_NEAR(farthest, 0.45f, 1e-4f);
    }
  }
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

TEST_F(WorldTest, ArrowLauncherArrowPointsAwayFromItsWall) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "shooting left" : "shooting right");
    // Half a turn about the vertical axis mirrors the launcher, so the arrow's direction and the
    // zone's centre must both change the sign of their x.
    ASSERT_TRUE(Load(PlacedPrefab("ArrowLauncher", 0, 0, mirrored ? R"("rotation": [0, 180, 0])" : "")));
    // The hero is shoved along the arrow's -up.
    const Vector3 tip = Find("/ArrowLauncher/Arrow")->transform().up() * -1.0f;
    EXPECT_NEAR(tip.x, mirrored ? -1.0f : 1.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-4f);
    const Vector2 zone = Get<BoxCollider2D>("/ArrowLauncher/Zone")->bounds().center;
    EXPECT_NEAR(zone.x, mirrored ? -2.8f : 2.8f, 1e-3f) << "the zone lies where the arrow flies";
  }
}

}  // namespace
