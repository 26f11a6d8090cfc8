#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "anim/SkeletonAnimation.h"
#include "vocab/State.h"
#include "world/platforms/CoastedRollerCtrl.h"

namespace {

// A cart parked on the floor away from the hero (the coaster contact itself is the hero's
// contact handling; here the hero is put on the cart directly).
std::string Level() {
  return HeroWorld::Box("Ground", 0, -0.5f, 60, 1) + "," + HeroWorld::Start(0, 0.1f) + "," + HeroWorld::Camera() + R"(,
      {"name": "Coaster", "tag": "Item", "layer": "Ground", "position": [10, 0.5],
       "components": [{"type": "Rigidbody2D", "mass": 2, "freezeRotation": true},
                      {"type": "BoxCollider2D", "size": [2, 0.5]}, {"type": "CoastedRollerCtrl"}]},)" +
         HeroWorld::Keys() + "," + HeroWorld::Hero();
}

TEST(StickmanCoaster, TheControlsDriveTheCartWhileRiding) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  auto* cart = GameObject::Find("/Coaster")->GetComponent<CoastedRollerCtrl>();
  w.hero().OnBoardCoaster(cart);
  EXPECT_EQ(w.hero().MyState(), State::Coasted);
  EXPECT_EQ(w.hero().prevState(), State::Idle);
  EXPECT_EQ(w.hero().skeleton()->animationName(), "Sit_down");

  w.hero().OnControllMove(1.0f);
  w.Frame();
  EXPECT_TRUE(cart->move);
  EXPECT_EQ(cart->realSpeed(), cart->speed);
  EXPECT_EQ(w.velocity().x, 0.0f) << "the hero itself does not run";
  EXPECT_EQ(w.hero().MyState(), State::Coasted);
  w.hero().OnControllMove(-0.5f);
  w.Frame();
  EXPECT_EQ(cart->realSpeed(), -cart->speed);
  w.hero().OnStop();
  EXPECT_FALSE(cart->move);

  // A respawn parks the cart again and puts the hero back on its feet.
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.5f);
  w.hero().OnDead();
  w.Seconds(2.1f);
  EXPECT_FALSE(w.hero().isCoaster());
  EXPECT_NEAR(cart->transform().position().x, cart->startPoint().x, 1e-3f);
  ASSERT_TRUE(w.Settle());
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  EXPECT_NEAR(w.velocity().x, 5.25f, 1e-4f);
}

TEST(StickmanCoaster, GettingOffGivesTheControlsBack) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  auto* cart = GameObject::Find("/Coaster")->GetComponent<CoastedRollerCtrl>();
  w.hero().OnBoardCoaster(cart);
  w.hero().OnLeaveCoaster();
  w.hero().OnControllMove(1.0f);
  w.Seconds(0.3f);
  EXPECT_FALSE(cart->move);
  EXPECT_NEAR(w.velocity().x, 5.25f, 1e-4f);
  EXPECT_EQ(w.hero().MyState(), State::Move);
}

// While a direction drives the cart the frame update stops early; the jump key must still get off.
TEST(StickmanCoaster, TheJumpKeyGetsOffWhileADirectionDrives) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  auto* cart = GameObject::Find("/Coaster")->GetComponent<CoastedRollerCtrl>();
  w.hero().OnBoardCoaster(cart);
  w.hero().OnControllMove(1.0f);
  w.Frames(2);
  ASSERT_TRUE(cart->move);
  w.Key(KeyCode::Space, true);
  w.Frame();
  w.Key(KeyCode::Space, false);
  EXPECT_FALSE(w.hero().isCoaster());
  w.Frames(2);
  EXPECT_GT(w.velocity().y, 5.0f) << "jumped off";
}

}  // namespace
