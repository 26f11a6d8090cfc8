/*
 * Checks the attack control from both sides: a key press that starts a strike and ends back in
 * Idle, and calls made in states that must ignore it. Each test loads the same flat scene and
 * waits for the hero to settle first, so the attack starts from a standing hero.
 */
#include <gtest/gtest.h>

#include "HeroWorld.h"

namespace {

std::string Scene() {
  return HeroWorld::Camera() + "," + HeroWorld::Keys() + "," + HeroWorld::Box("Floor", 0, -0.5f, 40, 1) + "," +
         HeroWorld::Start(0, 0.2f) + "," + HeroWorld::Hero();
}

TEST(AttackControl, TheKeyStrikesAndTheHeroReturnsToIdle) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  ASSERT_TRUE(w.Settle());
  w.Key(KeyCode::J, true);
  w.Frame();
  EXPECT_EQ(w.hero().MyState(), State::Attack);
  EXPECT_TRUE(w.hero().hasAttack());
  w.Key(KeyCode::J, false);
  w.Seconds(1.5f);
  EXPECT_EQ(w.hero().MyState(), State::Idle);
  EXPECT_FALSE(w.hero().hasAttack());
}

// The four states that refuse a jump refuse the attack too.
TEST(AttackControl, RefusedWhereAJumpIsRefused) {
  struct Case {
    State state;
    // The lambdas below capture nothing, which lets them convert to this plain function pointer.
    void (*enter)(StickmanCtrl&);
  };
  const Case cases[] = {
      {State::Dead, [](StickmanCtrl& hero) { hero.OnBeHit(); }},   // the pig's blow
      {State::Finish, [](StickmanCtrl& hero) { hero.OnDead(); }},  // a trap: input locked
      {State::WallJump, [](StickmanCtrl& hero) { hero.SetMyState(State::WallJump); }},
      {State::Push,
       [](StickmanCtrl& hero) {
         hero.OnOtherPushMe(State::Push, Vector2{200.0f, 0.0f});
         hero.SetMyState(State::Push);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // A new world for each case keeps one state's leftovers, such as locked input, out of the
    // next.
    HeroWorld w;
    ASSERT_TRUE(w.Load(Scene()));
    ASSERT_TRUE(w.Settle());
    c.enter(w.hero());
    // Without this check a state that was not entered would make the refusal below meaningless.
    ASSERT_EQ(w.hero().MyState(), c.state);
    w.hero().OnClickAttack();
    EXPECT_EQ(w.hero().MyState(), c.state);
    EXPECT_FALSE(w.hero().hasAttack());
  }
}

}  // namespace
