#include <gtest/gtest.h>

#include "HeroWorld.h"
#include "vocab/State.h"
#include "player/TopCheck.h"

namespace {

// A pendulum bob floating in the air (no gravity, 2 kg), the hero well below it on the ground.
std::string Level() {
  return HeroWorld::Box("Ground", 0, -0.5f, 40, 1) + "," + HeroWorld::Start(0, 0.1f) + "," + HeroWorld::Camera() + R"(,
      {"name": "pendulum", "tag": "Ground", "layer": "Ground", "position": [0, 5],
       "components": [{"type": "Rigidbody2D", "mass": 2, "gravityScale": 0, "freezeRotation": true},
                      {"type": "BoxCollider2D", "isTrigger": true, "size": [0.4, 0.4]}]},)" +
         HeroWorld::Keys() + "," + HeroWorld::Hero();
}

TEST(StickmanPendulum, HangsSwingsOncePerPressAndJumpsOff) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  GameObject* pendulum = GameObject::Find("/pendulum");
  auto* bob = pendulum->GetComponent<Rigidbody2D>();

  w.hero().OnPendulum(pendulum);
  EXPECT_EQ(w.hero().MyState(), State::WallJump);
  EXPECT_TRUE(w.hero().isPendulum());
  EXPECT_TRUE(w.body().isKinematic());
  EXPECT_EQ(w.hero().gameObject().parent(), pendulum);

  // A press pushes the pendulum once: 50 along its right for one step on 2 kg.
  w.hero().OnControllMove(1.0f);
  w.hero().OnControllMove(1.0f);
  w.Frames(3);
  EXPECT_NEAR(bob->velocity().x, 50.0f * 0.02f / 2.0f, 1e-3f);
  EXPECT_EQ(w.hero().maxAxis(), 0.0f) << "the press swings instead of running";
  w.hero().OnStop();
  w.hero().OnControllMove(1.0f);
  w.Frames(3);
  EXPECT_NEAR(bob->velocity().x, 2.0f * 50.0f * 0.02f / 2.0f, 1e-3f);

  // The jump needs no ground here: launched along the swing and up, the pendulum stopped.
  w.hero().OnClickJump();
  EXPECT_EQ(w.hero().MyState(), State::Jump);
  EXPECT_FALSE(w.hero().isPendulum());
  EXPECT_EQ(w.hero().gameObject().parent(), nullptr);
  EXPECT_FALSE(w.body().isKinematic());
  EXPECT_FALSE(w.hero().topCheck()->gameObject().activeSelf());
  EXPECT_EQ(bob->velocity(), Vector2::zero());
  w.Frames(2);
  // (1, 1) × 600 × 0.8 for one step on 1 kg: about 9.6 each way (less gravity upward).
  EXPECT_NEAR(w.velocity().x, 9.6f, 0.1f);
  EXPECT_GT(w.velocity().y, 8.0f);
  // Landing turns the head sensor back on.
  w.Seconds(3.0f);
  EXPECT_TRUE(w.hero().topCheck()->gameObject().activeSelf());
}

// A direction held when grabbing stays set (presses on the pendulum swing it instead of running);
// the jump key must still let go, and the hero, turned with the weight while hanging, lands upright.
TEST(StickmanPendulum, TheJumpKeyLetsGoWithADirectionHeldAndTheHeroLetsGoUpright) {
  HeroWorld w;
  ASSERT_TRUE(w.Load(Level()));
  ASSERT_TRUE(w.Settle());
  GameObject* pendulum = GameObject::Find("/pendulum");
  w.hero().OnControllMove(1.0f);
  w.Frame();
  w.hero().OnPendulum(pendulum);
  pendulum->transform().SetEulerAngles(Vector3{0.0f, 0.0f, 40.0f});
  w.Frames(2);
  ASSERT_TRUE(w.hero().isPendulum());
  ASSERT_NEAR(w.hero().transform().eulerAngles().z, 40.0f, 0.5f) << "it turns with the weight";

  w.Key(KeyCode::Space, true);
  w.Frame();
  w.Key(KeyCode::Space, false);
  w.Frame();
  EXPECT_FALSE(w.hero().isPendulum());
  EXPECT_EQ(w.hero().gameObject().parent(), nullptr);
  const float z = w.hero().transform().eulerAngles().z;
  EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-3f);
  EXPECT_GT(w.velocity().y, 5.0f);
}

}  // namespace
