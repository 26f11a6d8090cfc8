/*
 * Checks the rideable and springy platforms by driving them in small scenes and comparing the
 * physics with hand-worked numbers. The coaster cart is tested for its drive force, its stop and
 * its reset; the pendulum for a rope drawn to its weight on every frame; the two pads for a push
 * animation that plays once. The pads share one templated helper, as they offer the same calls.
 */
#include <cmath>
#include <string>

#include "WorldFixture.h"
#include "anim/Animator.h"
#include "core/Mathf.h"
#include "render/LineRenderer.h"
#include "world/platforms/CoastedRollerCtrl.h"
#include "world/platforms/PendulumCtrl.h"
#include "world/platforms/PushGround.h"
#include "world/platforms/ThrowGround.h"

namespace {

// ---- the coaster cart ----

// A 2 kg cart floating free (no gravity), turned by `angle` degrees.
std::string FreeCart(float angle) {
  // Gravity and angular drag are zero so that the cart's own drive is what changes its speed,
  // which lets the expected velocity be worked out exactly.
  return R"({"name": "Coaster", "tag": "Item", "layer": "Ground", "position": [0, 0], "rotation": )" +
         WorldTest::Num(angle) + R"(,
    "components": [{"type": "Rigidbody2D", "mass": 2, "gravityScale": 0, "angularDrag": 0},
                   {"type": "BoxCollider2D", "size": [2, 0.5]},
                   {"type": "CoastedRollerCtrl"}]})";
}

TEST_F(WorldTest, CoasterIsDrivenAlongItsOwnRightEachPhysicsStep) {
  struct Case {
    float angle;
    bool left;
    Vector2 direction;
  };
  // At 90 degrees the cart's own right points up in the world, so a drive that ignored the
  // rotation would fail the third case.
  const Case cases[] = {{0, false, {1, 0}}, {0, true, {-1, 0}}, {90, false, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ASSERT_TRUE(Load(FreeCart(c.angle)));
    auto* cart = Get<CoastedRollerCtrl>("/Coaster");
    auto* body = Get<Rigidbody2D>("/Coaster");
    // The controller must have picked up the body on its own object, as the force is read back
    // from that body's velocity below.
    ASSERT_EQ(cart->rb.get(), body);
    EXPECT_FLOAT_EQ(cart->realSpeed(), 20.0f);
    if (c.left) {
      cart->OnMoveLeft();
    } else {
      cart->OnMoveRight();
    }
    EXPECT_TRUE(cart->move);
    // Ten frames of exactly one physics step: 20 × 0.02 × 100 = 40 each step, on 2 kg.
    for (int i = 0; i < 10; ++i) test.engine().Frame(0.02);
    const Vector2 v = body->velocity();
    // Ten steps of force 40 for 0.02 s on 2 kg give 10 × 40 × 0.02 / 2 = 4 units per second, along
    // the case's direction.
    EXPECT_NEAR(v.x, c.direction.x * 10 * 40 * 0.02f / 2, 1e-3f);
    EXPECT_NEAR(v.y, c.direction.y * 10 * 40 * 0.02f / 2, 1e-3f);
    cart->OnStop();
    EXPECT_FALSE(cart->move);
    for (int i = 0; i < 10; ++i) test.engine().Frame(0.02);
    // Nothing slows the free cart, so after the stop its speed should hold at about 4 instead of
    // growing or dropping to zero.
    EXPECT_NEAR(body->velocity().magnitude(), v.magnitude(), 1e-3f) << "no force once stopped";
  }
}

TEST_F(WorldTest, CoasterResetParksItAtItsStartStillAndLevel) {
  // The track's top is at y = 0 and the cart's underside starts at 0.5 - 0.25 = 0.25, so it first
  // drops onto the track. Zero friction lets it slide freely once driven.
  ASSERT_TRUE(Load(Ground("Track", 0, -0.5f, 60, 1) + "," +
                   R"({"name": "Coaster", "tag": "Item", "layer": "Ground", "position": [2, 0.5],
    "components": [{"type": "Rigidbody2D", "mass": 2},
                   {"type": "BoxCollider2D", "size": [2, 0.5], "friction": 0},
                   {"type": "CoastedRollerCtrl"}]})"));
  auto* cart = Get<CoastedRollerCtrl>("/Coaster");
  auto* body = Get<Rigidbody2D>("/Coaster");
  EXPECT_FLOAT_EQ(cart->startPoint().x, 2.0f);
  Seconds(0.5f);
  EXPECT_TRUE(cart->isGrounded);
  cart->OnMoveRight();
  Seconds(1.0f);
  // A spin is added by hand so that the reset has an angular velocity to clear as well as a linear
  // one.
  body->SetAngularVelocity(30.0f);
  EXPECT_GT(Pos("/Coaster").x, 4.0f);
  cart->OnReset();
  EXPECT_FALSE(cart->move);
  // These checks run before another frame is stepped, so the reset has to take effect at once. Its
  // height is the 0.5 of the start, above the track, not the resting height.
  EXPECT_FLOAT_EQ(Pos("/Coaster").x, 2.0f);
  EXPECT_FLOAT_EQ(Pos("/Coaster").y, 0.5f);
  EXPECT_EQ(body->velocity(), Vector2::zero());
  EXPECT_FLOAT_EQ(body->angularVelocity(), 0.0f);
  // DeltaAngle takes the short way round, so an angle reported as just under 360 still counts as
  // level.
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, Find("/Coaster")->transform().eulerAngles().z), 0.0f, 1e-4f);
  Seconds(0.5f);
  EXPECT_NEAR(Pos("/Coaster").x, 2.0f, 0.01f) << "parked";
  // Lifted off the track it no longer touches anything.
  body->SetGravityScale(0.0f);
  // With gravity already off, 0.3 s at 5 units per second lifts the cart about 1.5, well clear of
  // the track.
  body->SetVelocity({0.0f, 5.0f});
  Seconds(0.3f);
  EXPECT_FALSE(cart->isGrounded);
}

// ---- the pendulum rope ----

TEST_F(WorldTest, PendulumSwingsAndTheRopeFollowsTheWeight) {
  // The weight hangs at (2, -2) and its hinge anchor of (-2, 2) cancels that, which puts the pivot
  // on the parent's origin. The rope length is therefore the square root of 2² + 2² = 8, about
  // 2.83.
  ASSERT_TRUE(Load(R"({"name": "Pendulum", "position": [0, 5],
    "components": [{"type": "PendulumCtrl", "_transPendulum": "pendulum"}, {"type": "LineRenderer", "width": 0.08}],
    "children": [{"name": "pendulum", "tag": "Ground", "layer": "Ground", "position": [2, -2],
      "components": [{"type": "Rigidbody2D", "mass": 2, "inertia": 0.2},
                     {"type": "HingeJoint2D", "anchor": [-2, 2]},
                     {"type": "BoxCollider2D", "isTrigger": true, "size": [0.4, 0.4]}]}]})"));
  auto* line = Get<LineRenderer>("/Pendulum");
  ASSERT_NE(Get<PendulumCtrl>("/Pendulum")->line(), nullptr);
  float lowestX = 10.0f;
  for (int i = 0; i < 120; ++i) {
    Frame();
    const Vector3 local = Find("/Pendulum/pendulum")->transform().localPosition();
    ASSERT_EQ(line->positionCount(), 2u);
    // The rope's points are in the parent's local space: the first stays at the pivot and the
    // second must match the weight's local position within the same frame.
    EXPECT_EQ(line->positions()[0], Vector2::zero());
    EXPECT_NEAR(line->positions()[1].x, local.x, 1e-5f);
    EXPECT_NEAR(line->positions()[1].y, local.y, 1e-5f);
    EXPECT_NEAR(Vector2(local.x, local.y).magnitude(), std::sqrt(8.0f), 0.05f) << "the rope keeps its length";
    lowestX = std::min(lowestX, local.x);
  }
  // Let go at x = 2 with no push, the weight should come close to -2 on the far side within the
  // 120 frames.
  EXPECT_LT(lowestX, -1.5f) << "released at one side, it swings through to the other";
}

// ---- spring floor and throw pad ----

template <class Pad>
void PadPlaysPush(WorldTest& t, const std::string& prefab) {
  // The prefab is renamed to Pad so one path serves both types. A failed ASSERT leaves this helper
  // only, not the test that called it, so nothing should be added after the calls below that
  // relies on its success.
  ASSERT_TRUE(t.Load(R"({"prefab": ")" + prefab + R"(", "name": "Pad", "position": [0, 0]})"));
  auto* pad = WorldTest::Get<Pad>("/Pad");
  ASSERT_NE(pad, nullptr);
  ASSERT_NE(pad->myAnim(), nullptr);
  Animator& anim = *pad->myAnim();
  // Two frames let the animator enter its first state before it is read, and again after the push
  // is requested.
  t.Frames(2);
  EXPECT_EQ(anim.currentState(), "idle");
  pad->OnPlayAnim();
  t.Frames(2);
  EXPECT_EQ(anim.currentState(), "push");
  // One second must outlast the push clip; a longer clip would need a longer wait here.
  t.Seconds(1.0f);
  EXPECT_EQ(anim.currentState(), "idle") << "the push plays once and settles";
}

TEST_F(WorldTest, SpringFloorPlaysItsPushAnimation) { PadPlaysPush<PushGround>(*this, "SpringFloor"); }

TEST_F(WorldTest, ThrowPadPlaysItsPushAnimation) { PadPlaysPush<ThrowGround>(*this, "ThrowPad"); }

TEST_F(WorldTest, PadWithoutAnimatorIgnoresThePush) {
  // Both controllers sit on one object that has no Animator, so each push has nothing to play and
  // must pass without a crash or a warning.
  ASSERT_TRUE(Load(R"({"name": "Pad", "components": [{"type": "PushGround"}, {"type": "ThrowGround"}]})"));
  Get<PushGround>("/Pad")->OnPlayAnim();
  Get<ThrowGround>("/Pad")->OnPlayAnim();
  Frame();
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

}  // namespace
