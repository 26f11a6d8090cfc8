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

TEST(AttackControl, RefusedWhereAJumpIsRefused) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  ASSERT_TRUE(w.Settle());
  w.hero().OnDead();  // Finish, input locked
  w.hero().OnClickAttack();
  EXPECT_EQ(w.hero().MyState(), State::Finish);
  w.Seconds(3.5f);  // respawned
  ASSERT_TRUE(w.Settle());
  w.hero().OnOtherPushMe(State::Push, Vector2{200.0f, 0.0f});
  w.hero().SetMyState(State::Push);
  w.hero().OnClickAttack();
  EXPECT_EQ(w.hero().MyState(), State::Push);
}

}  // namespace
