/*
 * Checks what the hero does on touching coins, doors, traps, kill zones, springs and arrows. Most
 * tests place prefabs along a floor and hold the run key, so the contacts come from the physics
 * itself. The last two instead call the contact handlers directly, with the piece placed far from
 * the hero, because they need an exact moment or state. Positions, states, coin reports and logged
 * events are then read back.
 */
#include <gtest/gtest.h>

#include "PlacedPrefab.h"
#include "StandInGameFlow.h"
#include "core/GameObject.h"

#include "HeroWorld.h"
#include "services/Analytics.h"
#include "services/RecordingAnalytics.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"

namespace {

std::string Floor() { return HeroWorld::Box("Floor", 0, -0.5f, 60, 1); }

// Holds right for `seconds`.
void RunRight(HeroWorld& w, float seconds) {
  w.Key(KeyCode::D, true);
  w.Seconds(seconds);
  w.Key(KeyCode::D, false);
  // The extra frame lets the release reach the hero, so callers see it after the key is up.
  w.Frame();
}

TEST(HeroContacts, ThreeCoinsGiveFifteen) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("Coin", 2, 0.8f, R"("name": "Coin1")") + "," +
                     PlacedPrefab("Coin", 3, 0.8f, R"("name": "Coin2")") + "," +
                     PlacedPrefab("Coin", 4, 0.8f, R"("name": "Coin3")") + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  RunRight(w, 1.5f);
  w.Seconds(1.0f);
  EXPECT_EQ(w.hero().countCoin(), 15);
  // Each pickup is reported to the game flow (the coin counter shows it at once).
  StandInGameFlow* flow = GameObject::Find("/Keys")->GetComponent<StandInGameFlow>();
  // The flow component sits on the Keys object. Its list holds the running total at each pickup,
  // not the 5 that each coin adds.
  EXPECT_EQ(flow->coinPickups, (std::vector<int>{5, 10, 15}));
}

TEST(HeroContacts, AClosedFinishDoorLetsTheHeroRunThrough) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("FinishDoorLocked", 3, 0) + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  RunRight(w, 1.5f);
  // Held right for 1.5 s, an unhindered hero gets well past 4, so this position shows that the
  // door at 3 did not stop it.
  EXPECT_GT(w.position().x, 4.0f);
  EXPECT_NE(w.hero().MyState(), State::Finish);
}

TEST(HeroContacts, AnOpenFinishDoorEndsTheLevel) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("FinishDoor", 3, 0) + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  RunRight(w, 1.5f);
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  // The key is held as long as in the closed door test, so stopping short of 4 is the door's
  // doing.
  EXPECT_LT(w.position().x, 4.0f);
  EXPECT_NEAR(w.velocity().x, 0.0f, 0.01f);
}

TEST(HeroContacts, TwoFallsLogFailCountOneThenTwo) {
  RecordingAnalytics analytics;
  // Declared before the world and so destroyed after it: the recorder is still in place while the
  // level is torn down.
  Analytics::Scoped scope(&analytics);
  HeroWorld w;
  // The ledge is 4 wide and spans -2 to 2, so one second of running carries the hero over its
  // right edge and down towards the kill zone at -8.
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + HeroWorld::Box("Ledge", 0, -0.5f, 4, 1) +
                     "," + HeroWorld::Start(0, 0.2f) + "," + PlacedPrefab("KillZone", 0, -8) + "," +
                     HeroWorld::Hero()));
  for (int fall = 1; fall <= 2; ++fall) {
    ASSERT_TRUE(w.Settle()) << fall;
    RunRight(w, 1.0f);
    w.Seconds(2.0f);
    auto events = analytics.EventsNamed("level_failed");
    // The recorder keeps the events of both falls, so the count must equal the number of the fall.
    // Two events for one fall would fail here.
    ASSERT_EQ(events.size(), static_cast<size_t>(fall));
    // The fail count is read as the event's last parameter, in text form. Adding a parameter after
    // it would break this check.
    EXPECT_EQ(events.back().params.back().text(), std::to_string(fall));
    w.Seconds(1.0f);
    EXPECT_LT(std::abs(w.position().x), 0.01f) << "respawned at the start";
  }
  EXPECT_EQ(w.hero().failCount(), 2);
}

TEST(HeroContacts, ACheckPointThenATrapRespawnsAtTheCheckPoint) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("CheckPoint", 3, 0.2f) + "," + PlacedPrefab("Spikes", 6, 0) + "," +
                     HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  // The run passes the check point at 3 and goes on to the spikes at 6, so the respawn point is
  // set before the trap is touched.
  RunRight(w, 2.0f);
  EXPECT_EQ(w.hero().MyState(), State::Finish);  // the trap froze the hero
  w.Seconds(3.5f);
  EXPECT_NEAR(w.position().x, 3.0f, 0.05f);
  EXPECT_NE(w.hero().MyState(), State::Finish);
}

}  // namespace

namespace {

TEST(HeroContacts, ASecondSpringFloorWithinTwoTenthsOfASecondDoesNothing) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("SpringFloor", 10, 0, R"("name": "Spring1")") + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  GameObject* spring = GameObject::Find("/Spring1");
  ASSERT_NE(spring, nullptr);
  // Only the object is filled in by hand. The spring stands at 10, out of the hero's reach, so no
  // real contact adds a launch of its own.
  Collision2D hit;
  hit.gameObject = spring;
  w.hero().OnCollisionEnter2D(hit);
  EXPECT_TRUE(w.hero().isFly());
  w.Frames(2);
  // Gravity should only lower this speed from here on. A second launch would lift it again, which
  // is what the later comparison detects.
  const float vy = w.velocity().y;
  EXPECT_GT(vy, 5.0f);
  w.hero().OnCollisionEnter2D(hit);  // 2 frames later: still launched
  w.Frames(2);
  EXPECT_LT(w.velocity().y, vy) << "no second launch";
  // Together with the four frames already run this is about 0.37 s, past the 0.2 s in which a
  // further spring is ignored.
  w.Seconds(0.3f);
  EXPECT_FALSE(w.hero().isFly());
}

TEST(HeroContacts, AnArrowDuringFlyDoesNothing) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + Floor() + "," + HeroWorld::Start(0, 0.2f) +
                     "," + PlacedPrefab("Arrow", 10, 3, R"("name": "Arrow1")") + "," + HeroWorld::Hero()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnSpringPush(1.0f);
  ASSERT_EQ(w.hero().MyState(), State::Fly);
  // Taken after the spring push, so it is the flight speed that the arrow must leave unchanged.
  const Vector2 before = w.velocity();
  GameObject* arrow = GameObject::Find("/Arrow1");
  ASSERT_NE(arrow, nullptr);
  w.hero().OnTriggerEnter2D(*arrow->GetComponent<Collider2D>());
  EXPECT_EQ(w.hero().MyState(), State::Fly);
  w.Frame();
  EXPECT_NEAR(w.velocity().x, before.x, 0.01f);
}

}  // namespace
