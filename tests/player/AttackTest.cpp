/*
 * Exercises the hero's sword strikes, the animation shown for its states, and the choice of skin,
 * with a loaded level and the hero's real skeleton. The tests share one scene builder that takes
 * optional extra objects, placed before the hero in the scene text. Attack tests strike and then
 * step frames until the hero is Idle again, since a strike plays out over many frames. Where the
 * game picks among several animations or skins, the test repeats the action and judges the whole
 * set of results.
 */
#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "physics/Collider2D.h"
#include "world/base/BaseGameObject.h"
#include "vocab/SaveKeys.h"

#include <set>

namespace {

// Builds the scene text of a 0.3 unit trigger box with 5 Hp on the Obstacle layer, so that one hit
// shows as 4 and a double hit as 3.
std::string Target(const std::string& name, float x, float y) {
  return R"({"name": ")" + name + R"(", "layer": "Obstacle", "position": [)" + HeroWorld::Num(x) + ", " +
         HeroWorld::Num(y) + R"(], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.3, 0.3]},
         {"type": "BaseGameObject", "Hp": 5}]})";
}

std::string Scene(const std::string& extra = "") {
  return HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + HeroWorld::Box("Floor", 0, -0.5f, 40, 1) + "," +
         HeroWorld::Start(0, 0.2f) + (extra.empty() ? "" : "," + extra) + "," + HeroWorld::Hero();
}

// Steps a frame before each look, so the state is not read before the strike has had a frame to
// run. It gives up after 180 frames and returns false, which the callers assert on.
bool WaitForIdle(HeroWorld& w) {
  for (int i = 0; i < 180; ++i) {
    w.Frame();
    if (w.hero().MyState() == State::Idle) return true;
  }
  return false;
}

TEST(HeroAttack, ThreeGroundedAttacksThenTheComboStartsOver) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  ASSERT_TRUE(w.Settle());
  std::vector<std::string> shown;
  // The fourth strike is the one that shows the combo wrapping from "Attack3" back to "Attack1".
  for (int i = 0; i < 4; ++i) {
    w.hero().OnClickAttack();
    w.Frame();
    shown.push_back(w.hero().skeleton()->animationName());
    ASSERT_TRUE(WaitForIdle(w)) << i;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack1"}));
}

TEST(HeroAttack, OneStrikeHitsEveryTargetInReachOnce) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene(Target("A", 0.9f, 1.0f) + "," + Target("B", 1.1f, 0.5f) + "," + Target("Far", 3.5f, 0.9f) +
                           R"(,{"prefab": "CrateFixed", "position": [1.5, 0.5]})")));
  ASSERT_TRUE(w.Settle());
  w.hero().OnClickAttack();
  ASSERT_TRUE(WaitForIdle(w));
  auto hp = [](const char* path) { return GameObject::Find(path)->GetComponent<BaseGameObject>()->Hp; };
  EXPECT_EQ(hp("/A"), 4);
  EXPECT_EQ(hp("/B"), 4);
  EXPECT_EQ(hp("/Far"), 5);
  // The crate broke: its own collider is off.
  GameObject* crate = GameObject::Find("/CrateFixed");
  ASSERT_NE(crate, nullptr);
  EXPECT_FALSE(crate->GetComponent<Collider2D>()->enabled());
}

}  // namespace

namespace {

TEST(HeroAnimation, ACeilingOverheadForcesJump1) {
  // The jump animation is picked among several, so one run could show "Jump1" by luck. Four runs
  // make that unlikely.
  for (int run = 0; run < 4; ++run) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(Scene(HeroWorld::Box("Ceiling", 0, 4.0f, 6, 0.5f))));
    ASSERT_TRUE(w.Settle());
    w.hero().OnClickJump();
    w.Frame();
    EXPECT_EQ(w.hero().skeleton()->animationName(), "Jump1") << run;
  }
}

struct StateAnimation {
  State state;
  std::vector<std::string> allowed;
};

TEST(HeroAnimation, EachStateShowsItsAnimation) {
  const StateAnimation table[] = {
      {State::Dead, {"Fall Die"}},         {State::Finish, {"Win1", "Win2"}}, {State::Coasted, {"Sit_down"}},
      {State::StandDanger, {"Unbalance"}}, {State::Idle, {"Idle1"}},
  };
  for (const auto& row : table) {
    HeroWorld w;
    ASSERT_TRUE(w.Load(Scene()));
    ASSERT_TRUE(w.Settle());
    // A settled hero is already Idle. Leaving for Jump first makes the later switch to Idle a real
    // change of state.
    if (row.state == State::Idle) w.hero().SetMyState(State::Jump);
    w.hero().SetMyState(row.state);
    w.Frame();
    const std::string shown = w.hero().skeleton()->animationName();
    EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), shown), row.allowed.end())
        << static_cast<int>(row.state) << " shows " << shown;
  }
}

// The default hero wears one of the five default skins and takes a new one at each respawn; a
// selected hero keeps its own skin.
TEST(HeroLook, TheDefaultHeroPicksADefaultSkinAtEachRespawnASelectedHeroKeepsItsOwn) {
  {
    HeroWorld w;
    ASSERT_TRUE(w.Load(Scene()));
    ASSERT_TRUE(w.Settle());
    std::set<std::string> worn;
    for (int i = 0; i < 8; ++i) {
      const std::string& skin = w.hero().skinName();
      // A search that may match only at position 0 is a prefix test. The rest of the name must
      // then parse as a number from 1 to 5.
      ASSERT_EQ(skin.rfind("Default skins/Skin", 0), 0u) << skin;
      const int n = std::stoi(skin.substr(std::string("Default skins/Skin").size()));
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 5);
      worn.insert(skin);
      w.hero().OnDead();
      // Long enough for the respawn to have happened, so the next round reads the newly picked
      // skin.
      w.Seconds(2.5f);
      ASSERT_TRUE(w.Settle());
    }
    // Two different skins in eight rounds are enough. Asking for more, or for a change at each
    // respawn, could fail by chance, as a pick may repeat the last one.
    EXPECT_GE(worn.size(), 2u) << "a new pick at each respawn";
  }
  {
    HeroWorld w;  // fresh settings, then hero 3 selected
    // The choice has to be stored after the world is built, which starts from fresh settings, and
    // before the level loads the hero that wears it.
    SaveKeys::HeroSelected().Set(3);
    ASSERT_TRUE(w.Load(Scene()));
    ASSERT_TRUE(w.Settle());
    EXPECT_FALSE(w.hero().isDefaulSkin());
    EXPECT_EQ(w.hero().skinName(), "Skin5");
    w.hero().OnDead();
    w.Seconds(2.5f);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.hero().skinName(), "Skin5");
  }
}

// While "Jump1" shows, a new jump animation that picks "Jump2" leaves "Jump1" playing; "Jump3"
// still replaces it.
TEST(HeroAnimation, Jump2NeverReplacesJump1) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  ASSERT_TRUE(w.Settle());
  std::set<std::string> shown;
  for (int i = 0; i < 40; ++i) {
    // Going through Idle makes each Jump a new state change. "Jump1" is then forced, so each round
    // starts from the one animation the rule is about.
    w.hero().SetMyState(State::Idle);
    w.hero().skeleton()->SetAnimation("Jump1", false);
    w.hero().SetMyState(State::Jump);
    // Over 40 rounds the set should hold exactly "Jump1" and "Jump3": a pick of "Jump2" shows up
    // as "Jump1".
    shown.insert(w.hero().skeleton()->animationName());
  }
  EXPECT_EQ(shown.count("Jump2"), 0u);
  EXPECT_EQ(shown.count("Jump1"), 1u) << "Jump1 or Jump2 picked: Jump1 stays";
  EXPECT_EQ(shown.count("Jump3"), 1u) << "Jump3 picked: it replaces Jump1";
}

}  // namespace
