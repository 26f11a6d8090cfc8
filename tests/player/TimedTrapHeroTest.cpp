#include <gtest/gtest.h>

#include "PlacedPrefab.h"

#include <string>

#include "HeroWorld.h"
#include "core/GameObject.h"
#include "vocab/State.h"
#include "physics/Collider2D.h"

namespace {

// A trap whose deadly box switches off and on again, and where that box is.
struct TimedTrapCase {
  const char* prefab;
  const char* box;        // path of the "Trap" box
  const char* overrides;  // prefab override, or ""
};

const TimedTrapCase kTraps[] = {
    {"SpikesTimed", "/SpikesTimed", ""},
    // Down 4 s, so the hero has time to walk onto the sunk strip.
    {"PikeTrap3", "/PikeTrap3/Pikes", R"({"": {"PikeTrapCtrl": {"_timeAppear": 0.5, "_timeFade": 4}}})"},
};

// The hero walks onto a trap while its box is off and stands there: it lives until the box
// switches on, and dies at that moment (enabling the box begins the contact).
TEST(TimedTrapHero, AHeroStandingOnATrapDiesWhenItsBoxSwitchesOn) {
  for (const TimedTrapCase& c : kTraps) {
    SCOPED_TRACE(c.prefab);
    constexpr float kTrapX = 2.0f;
    HeroWorld w;
    const std::string trap = PlacedPrefabWith(c.prefab, kTrapX, 0.0f, c.overrides);
    ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Box("Floor", 0, -0.5f, 40, 1) + "," +
                       HeroWorld::Start(-1.0f, 0.1f) + "," + trap + "," + HeroWorld::Hero()));
    GameObject* boxObject = GameObject::Find(c.box);
    ASSERT_NE(boxObject, nullptr);
    Collider2D* box = boxObject->GetComponent<Collider2D>();
    ASSERT_NE(box, nullptr);

    ASSERT_TRUE(w.Settle());
    for (int i = 0; i < 8 * 60 && box->enabled(); ++i) w.Frame();
    ASSERT_FALSE(box->enabled()) << "the box never switched off";
    ASSERT_NE(w.hero().MyState(), State::Finish);

    // Onto the trap, then stand still.
    w.hero().OnControllMove(1.0f);
    for (int i = 0; i < 3 * 60 && w.position().x < kTrapX; ++i) w.Frame();
    w.hero().OnStop();
    w.Seconds(0.3f);
    ASSERT_NEAR(w.position().x, kTrapX, 0.6f) << "standing on the trap";
    ASSERT_FALSE(box->enabled()) << "the walk took too long";
    ASSERT_NE(w.hero().MyState(), State::Finish) << "harmless while off";

    int framesOff = 0;
    while (!box->enabled() && framesOff < 8 * 60) {
      ASSERT_NE(w.hero().MyState(), State::Finish) << "died while the box was off";
      w.Frame();
      ++framesOff;
    }
    ASSERT_TRUE(box->enabled());
    int framesOn = 0;
    while (w.hero().MyState() != State::Finish && framesOn < 10) {
      w.Frame();
      ++framesOn;
    }
    EXPECT_EQ(w.hero().MyState(), State::Finish) << "the trap froze the hero";
    EXPECT_LE(framesOn, 2) << "dies at the step after the box comes on";
  }
}

}  // namespace
