/*
 * Checks traps that run on a clock: spikes, pike strips and lava drops. Most tests load a prefab
 * with its times overridden, step it frame by frame at 60 frames per second, and compare when its
 * collider, effect or position changes with times worked out from those settings. Switches and
 * ExpectTimes do this for a simple on/off value, while the pike test keeps its own loop because it
 * must also watch the height between switches. Times count from the loaded scene, so extra frames
 * stepped before a measurement would shift the results.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"
#include "render/ShapeRenderer.h"
#include "render/SpriteRenderer.h"
#include "world/traps/LavaDropCtrl.h"
#include "world/traps/LongTrapCtrl.h"
#include "world/traps/PikeTrapCtrl.h"
#include "world/traps/SpikeCtrl.h"

namespace {

// The length of one stepped frame, used to turn frame counts into seconds.
constexpr float kFrame = 1.0f / 60.0f;
// Switch times are checked to within this many frames.
constexpr float kSlack = 2.5f * kFrame;

// The frame times (seconds after the first frame) at which `on()` changed, over `seconds`.
template <class Fn>
std::vector<float> Switches(WorldTest& w, float seconds, Fn on) {
  // The state is read once before stepping, so a trap already on at load is not counted as a
  // switch. A change is stamped with the frame on which it is first seen. Adding 0.5 rounds to the
  // nearest frame: 14.5 s gives 870.
  std::vector<float> times;
  bool was = on();
  const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int n = 1; n <= frames; ++n) {
    w.Step();
    const bool now = on();
    if (now != was) times.push_back(static_cast<float>(n) * kFrame);
    was = now;
  }
  return times;
}

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
  // The counts must match first, both to catch a missing or extra switch and to keep the index
  // below within both lists.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kSlack) << "switch " << i;
}

// ---- spikes ----

TEST_F(WorldTest, TimedSpikesAreOnThreeSecondsAndOffFourOverTwoCycles) {
  ASSERT_TRUE(Load(Placed("SpikesTimed", 0, 0)));
  auto* box = Get<Collider2D>("/SpikesTimed");
  auto* fx = Get<ParticleSystem>("/SpikesTimed/Fx");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(Get<SpikeCtrl>("/SpikesTimed")->trapBox(), box);
  // The cycle starts with the armed part, so the first recorded switch is one to off.
  EXPECT_TRUE(box->enabled()) << "armed from the first frame";
  EXPECT_TRUE(fx->isPlaying()) << "the effect plays as it arms";

  // Three seconds on and four off make a cycle of 7: off at 3, on at 7, off at 10, on at 14. The
  // extra half second leaves room for the last switch to be seen.
  ExpectTimes(Switches(*this, 14.5f, [&] { return box->enabled(); }), {3.0f, 7.0f, 10.0f, 14.0f});
}

TEST_F(WorldTest, TimedSpikesPlayTheirEffectEachTimeTheyArmAndShowTheirState) {
  ASSERT_TRUE(Load(Placed("SpikesTimed", 0, 0)));
  auto* fx = Get<ParticleSystem>("/SpikesTimed/Fx");
  Transform& look = Find("/SpikesTimed/Spikes")->transform();
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(look.localPosition().y, 0.0f) << "armed: spikes up";
  // The effect is stopped by hand so that, if it plays again later, a new arming must have started
  // it.
  fx->Stop(true);
  float elapsed = 1.0f;
  for (float arms : {7.0f, 14.0f}) {
    SCOPED_TRACE(arms);
    // Stops 0.1 s before arming, with the time already spent taken off: 7 - 0.1 - 1 = 5.9 s first,
    // then 14 - 0.1 - 7.1 = 6.8 s. The 0.2 s wait below crosses the switch.
    Seconds(arms - 0.1f - elapsed);
    elapsed = arms + 0.1f;
    EXPECT_FALSE(fx->isPlaying());
    // The drawn spikes sink by kLookSink rather than vanish, so a player can still see where the
    // trap is while it is off.
    EXPECT_NEAR(look.localPosition().y, -SpikeCtrl::kLookSink, 1e-4f) << "off: spikes sunk, tips showing";
    Seconds(0.2f);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FLOAT_EQ(look.localPosition().y, 0.0f) << "armed: spikes up again";
    fx->Stop(true);
  }
}

// ---- pike strips ----

struct PikeCycleCase {
  const char* prefab;
  const char* controller;
  // Seconds the strip stands up with its box on before it starts to sink.
  float appear;
  // Seconds it stays down with its box off before it starts to rise.
  float fade;
  // Seconds one move takes, in either direction; zero makes the strip jump between its two
  // heights.
  float motion;
  float down;  // the local height of the sunk strip
};

// Both controllers go through the same cycle check, each with a moving case and one without
// motion, where the switch and the jump fall together.
const PikeCycleCase kCycles[] = {
    {"PikeTrap3", "PikeTrapCtrl", 2.0f, 2.0f, 0.3f, -1.0f}, {"PikeTrap5", "PikeTrapCtrl", 0.5f, 1.5f, 1.0f, -1.0f},
    {"PikeTrap3", "PikeTrapCtrl", 1.0f, 0.5f, 0.0f, -1.0f}, {"LongTrap", "LongTrapCtrl", 2.0f, 2.0f, 0.5f, -2.0f},
    {"LongTrap", "LongTrapCtrl", 1.0f, 0.7f, 0.0f, -2.0f},
};

TEST_F(WorldTest, PikesSwitchTheirBoxOnlyAfterEachMoveAndCycleOnTime) {
  for (const PikeCycleCase& c : kCycles) {
    SCOPED_TRACE(std::string(c.prefab) + " appear " + Num(c.appear) + " fade " + Num(c.fade) + " motion " +
                 Num(c.motion));
    const std::string times = R"("_timeAppear": )" + Num(c.appear) + R"(, "_timeFade": )" + Num(c.fade) +
                              R"(, "_timeMotion": )" + Num(c.motion);
    // The times are written into the override of the prefab's root, under the controller's type
    // name, so they replace the prefab's own values before the trap starts.
    ASSERT_TRUE(Load(Placed(c.prefab, 0, 0, R"({"": {")" + std::string(c.controller) + R"(": {)" + times + "}}}")));
    const std::string root = std::string("/") + c.prefab;
    Transform& strip = Find(root + "/Pikes")->transform();
    auto* box = Get<BoxCollider2D>(root + "/Pikes");
    ASSERT_TRUE(box->enabled());

    // A full cycle holds one stand, one rest and two moves: the first case gives 2 + 2 + 2 × 0.3 =
    // 4.6 s.
    const float cycle = c.appear + c.fade + 2.0f * c.motion;
    std::vector<float> offs;
    std::vector<float> ons;
    float y = strip.localPosition().y;
    bool on = box->enabled();
    // The extra 0.2 s lets the loop see the switch at the very end of the second cycle even when
    // it falls a few frames late.
    const int frames = static_cast<int>((2.0f * cycle + 0.2f) * 60.0f);
    for (int n = 1; n <= frames; ++n) {
      Frame();
      const float t = static_cast<float>(n) * kFrame;
      const float nextY = strip.localPosition().y;
      const bool nextOn = box->enabled();
      // The strip must not overshoot either end; the small margin covers rounding.
      ASSERT_GE(nextY, c.down - 1e-4f);
      ASSERT_LE(nextY, 1e-4f);
      if (c.motion == 0.0f) {
        // Exact comparison is meant here: without motion the height is set to one end or the
        // other, so a value near an end is already wrong.
        ASSERT_TRUE(nextY == 0.0f || nextY == c.down) << "jumps, never between: " << nextY << " at " << t;
      }
      // On while standing or sinking, off while down or rising: the box switches only once
      // the strip has arrived.
      if (on && nextOn) {
        ASSERT_LE(nextY, y + 1e-5f) << "rising with the box on at " << t;
      }
      if (!on && !nextOn) {
        ASSERT_GE(nextY, y - 1e-5f) << "sinking with the box off at " << t;
      }
      if (on && !nextOn) {
        // The height is read on the same frame as the switch, so a box that went off early would
        // show the strip still above its low point.
        EXPECT_FLOAT_EQ(nextY, c.down) << "off before it arrived down";
        offs.push_back(t);
      }
      if (!on && nextOn) {
        EXPECT_FLOAT_EQ(nextY, 0.0f) << "on before it arrived up";
        ons.push_back(t);
      }
      y = nextY;
      on = nextOn;
    }
    // The box goes off once the strip has stood and sunk. In the first case that is 2.3 s, then on
    // at 4.6, off at 6.9 and on at 9.2.
    const float down = c.appear + c.motion;
    ExpectTimes(offs, {down, cycle + down});
    ExpectTimes(ons, {cycle, 2.0f * cycle});
  }
}

TEST_F(WorldTest, APikeTrapWithoutMotionNeverChangesItsBox) {
  struct Case {
    const char* label;
    const char* pikes;  // override of the strip as the scene places it
    bool boxOn;
    float y;
  };
  const Case cases[] = {
      {"up, box on", R"({"position": [0, 0]})", true, 0.0f},
      {"half down, box off", R"({"position": [0, -0.5], "BoxCollider2D": {"enabled": false}})", false, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(
        Load(Placed("PikeTrap3", 0, 0,
                    R"({"": {"PikeTrapCtrl": {"_isMotion": false, "_timeAppear": 0.1, "_timeFade": 0.1}}, "Pikes": )" +
                        std::string(c.pikes) + "}")));
    auto* box = Get<BoxCollider2D>("/PikeTrap3/Pikes");
    Transform& strip = Find("/PikeTrap3/Pikes")->transform();
    // Twenty seconds is far longer than the 0.1 s timers, so a trap that ignored _isMotion would
    // have switched many times. State is checked before each frame, which covers the scene as
    // loaded too.
    for (int n = 0; n < 20 * 60; ++n) {
      ASSERT_EQ(box->enabled(), c.boxOn) << "frame " << n;
      ASSERT_FLOAT_EQ(strip.localPosition().y, c.y) << "frame " << n;
      Frame();
    }
  }
}

TEST_F(WorldTest, APikeStripIsSizedByItsPikeCount) {
  struct Case {
    const char* prefab;
    const char* overrides;
    // The count after overrides; 7 and 1 replace the prefab's own number.
    int pikes;  // as sized
  };
  const Case cases[] = {
      {"PikeTrap3", "", 3},
      {"PikeTrap5", "", 5},
      {"PikeTrap3", R"({"": {"PikeTrapCtrl": {"_totalPike": 7}}})", 7},
      {"PikeTrap5", R"({"": {"PikeTrapCtrl": {"_totalPike": 1}}})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + c.overrides);
    ASSERT_TRUE(Load(Placed(c.prefab, 0, 0, c.overrides)));
    const std::string root = std::string("/") + c.prefab;
    // The width follows from the count alone, so box, drawn row and slot can all be checked
    // against this one value.
    const float width = PikeTrapCtrl::kPikeWidth * static_cast<float>(c.pikes);
    EXPECT_EQ(Get<PikeTrapCtrl>(root)->totalPike(), c.pikes);

    auto* box = Get<BoxCollider2D>(root + "/Pikes");
    EXPECT_NEAR(box->size().x, width, 1e-5f);
    EXPECT_NEAR(box->size().y, 0.98f, 1e-5f);
    EXPECT_NEAR(box->offset().y, 0.49f, 1e-5f) << "standing on the strip's origin";

    // The drawn row: as wide and as high as the box, one tip per pike.
    const std::vector<Vector2>& points = Get<ShapeRenderer>(root + "/Pikes")->points();
    ASSERT_FALSE(points.empty());
    float minX = 0, maxX = 0, maxY = 0;
    int tips = 0;
    for (Vector2 p : points) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
      // A tip is a point at the full height of 0.98, so counting those points counts the drawn
      // pikes.
      if (std::abs(p.y - 0.98f) < 1e-5f) ++tips;
    }
    EXPECT_NEAR(maxX - minX, width, 1e-5f);
    EXPECT_NEAR(maxY, 0.98f, 1e-5f);
    EXPECT_EQ(tips, c.pikes);
    // The root draws the slot, which is wider than the row by a fixed margin whatever the count.
    EXPECT_NEAR(Get<ShapeRenderer>(root)->size().x, width + PikeTrapCtrl::kSlotMargin, 1e-5f) << "the slot";
  }
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

TEST_F(WorldTest, APikeTrapWithNoPikesIsWarnedAboutAndSizedForOne) {
  // A count of zero would give a box of no width, so the trap falls back to the width of one pike
  // and names the field in its warning.
  ASSERT_TRUE(Load(Placed("PikeTrap3", 0, 0, R"({"": {"PikeTrapCtrl": {"_totalPike": 0}}})")));
  EXPECT_TRUE(log.Contains("_totalPike", LogLevel::Warning));
  EXPECT_NEAR(Get<BoxCollider2D>("/PikeTrap3/Pikes")->size().x, PikeTrapCtrl::kPikeWidth, 1e-5f);
}

// ---- lava drops ----

// A drip whose drop hangs at (0, startY): the prefab's origin is 0.3 above the drop.
std::string Drip(float startY, float period) {
  // Adding 0.3 to the origin's height cancels the drop's offset in the prefab, so startY is the
  // height of the drop itself. The override reaches the controller through the child path
  // Spout/Drop.
  return WorldTest::Placed("LavaDrop", 0, startY + 0.3f,
                           R"({"Spout/Drop": {"LavaDropCtrl": {"_timeDrop": )" + WorldTest::Num(period) + "}}}");
}
constexpr const char* kDrop = "/LavaDrop/Spout/Drop";

TEST_F(WorldTest, ALavaDropHangsUntilItsFirstPeriodEnds) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Drip(4.0f, 1.5f)));
  auto* body = Get<Rigidbody2D>(kDrop);
  // At 1.4 s the period of 1.5 s is not yet over; the further 0.3 s takes the drop about 0.2 s
  // into its fall.
  Seconds(1.4f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_NEAR(Pos(kDrop).y, 4.0f, 1e-4f);
  EXPECT_TRUE(Get<SpriteRenderer>(kDrop)->enabled()) << "a hanging drop shows";
  Seconds(0.3f);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(Pos(kDrop).y, 4.0f) << "falling";
}

TEST_F(WorldTest, ALavaDropWithAPeriodShorterThanItsFallNeverArrives) {
  // From 8 above the floor a drop needs about 1.3 s; it is taken back every 0.5 s.
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Drip(8.0f, 0.5f)));
  auto* fx = Get<ParticleSystem>(kDrop + std::string("/FxBurst"));
  auto* collider = Get<Collider2D>(kDrop);
  std::vector<float> lowest;  // per period
  float y = Pos(kDrop).y;
  for (int n = 0; n < 8 * 60; ++n) {
    Frame();
    const float nextY = Pos(kDrop).y;
    // A falling drop only gets lower, so a rise of more than 0.01 marks the moment it is taken
    // back, and the height before the rise is the lowest of that period.
    if (nextY > y + 0.01f) {
      EXPECT_NEAR(nextY, 8.0f, 0.05f) << "taken back to its start";
      lowest.push_back(y);
    }
    ASSERT_FALSE(fx->isPlaying()) << "burst at frame " << n;
    ASSERT_TRUE(collider->enabled());
    y = nextY;
  }
  // Eight seconds hold sixteen periods of 0.5 s; asking for 13 leaves room for the first hang and
  // for the last fall, which has not ended.
  ASSERT_GE(lowest.size(), 13u);
  // Each fall starts from rest: the drop gets no lower in later periods than in the first.
  const float first = lowest[0];
  // Half a second of ordinary gravity covers about 1.2 units, which leaves the drop near 6.8.
  // Speed carried over from earlier falls would take later ones lower and fail the comparison
  // below.
  EXPECT_GT(first, 6.0f);
  for (float low : lowest) EXPECT_NEAR(low, first, 0.05f);
}

TEST_F(WorldTest, ALavaDropBurstsOnAnyTriggerContactAndRelaunchesAtTheNextPeriod) {
  struct Case {
    const char* label;
    std::string below;  // what lies under the drop
  };
  // The three cases put a solid floor, a hero and a trigger under the drop, to show that the kind
  // of collider does not matter. The hero stands on a floor lowered to y = -1, so the drop meets
  // him first.
  const Case cases[] = {
      {"the ground", Ground("Floor", 0, -0.5f, 10, 1)},
      {"a hero", Ground("Floor", 0, -1.5f, 10, 1) + "," + Player(0, -1.0f)},
      {"a trigger zone",
       R"({"name": "Zone", "position": [0, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [4, 1]}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Load(c.below + "," + Drip(3.0f, 1.0f)));
    auto* body = Get<Rigidbody2D>(kDrop);
    auto* collider = Get<Collider2D>(kDrop);
    auto* sprite = Get<SpriteRenderer>(kDrop);
    auto* fx = Get<ParticleSystem>(kDrop + std::string("/FxBurst"));
    ASSERT_FALSE(fx->isPlaying());
    // Launched at 1 s, it meets what is below within about 0.75 s.
    int frames = 0;
    // The limit of two seconds ends the loop if no burst comes; the ASSERT after it tells the two
    // exits apart.
    while (!fx->isPlaying() && frames < 2 * 60) {
      Frame();
      ++frames;
    }
    ASSERT_TRUE(fx->isPlaying()) << "no burst";
    // More than 60 frames proves that the drop did not burst while it was still hanging in its
    // first period.
    EXPECT_GT(frames, 60);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FALSE(collider->enabled());
    // The burst hides the drop, takes it out of collision and freezes it with no velocity, so it
    // neither falls on nor carries speed into its next launch.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Vector2{});
    const float burstY = Pos(kDrop).y;
    EXPECT_LT(burstY, 1.0f);

    // It waits where it burst, hidden, until the next period...
    while (frames < 115) {
      Frame();
      ++frames;
    }
    EXPECT_NEAR(Pos(kDrop).y, burstY, 1e-4f);
    EXPECT_FALSE(sprite->enabled());
    // ...then starts again from the top.
    Frames(10);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_GT(Pos(kDrop).y, 2.5f);
    // The old burst is stopped by hand, so an effect seen playing three frames later could only
    // come from a new burst.
    fx->Stop(true);
    Frames(3);
    EXPECT_FALSE(fx->isPlaying()) << "the relaunched drop does not burst at once";
  }
}

TEST_F(WorldTest, ALavaDropWithoutAPeriodIsWarnedAboutAndOnlyHangs) {
  ASSERT_TRUE(Load(Ground("Floor", 0, -0.5f, 10, 1) + "," + Drip(3.0f, 0.0f)));
  EXPECT_TRUE(log.Contains("_timeDrop", LogLevel::Warning));
  // Three seconds without a launch show that a period of zero means no drops, not a drop on every
  // frame.
  Seconds(3.0f);
  EXPECT_TRUE(Get<Rigidbody2D>(kDrop)->isKinematic());
  EXPECT_NEAR(Pos(kDrop).y, 3.0f, 1e-4f);
}

}  // namespace
