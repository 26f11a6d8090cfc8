/*
 * Builds small scenes with hinge joints, wheel joints and an area effector, runs them at 0.02 s a
 * frame and compares the motion with worked numbers. A joint test adds the bodies first, then the
 * joint with its anchor, and steps before asking whether the joint is in the world or how it has
 * moved.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "physics/AreaEffector2D.h"
#include "physics/HingeJoint2D.h"
#include "physics/WheelJoint2D.h"

namespace {
// Times successive crossings of x = 0 by `weight`; returns the mean full period.
float MeasurePeriod(Engine& engine, Rigidbody2D& weight, int crossings) {
  std::vector<float> times;
  float prev = weight.position().x;
  for (int step = 1; step < 2000 && static_cast<int>(times.size()) < crossings; ++step) {
    engine.Frame(0.02);
    const float x = weight.position().x;
    // Zero counts as the right-hand side. Since the two samples lie on different sides, prev - x
    // below cannot be 0.
    if ((prev < 0.0f) != (x < 0.0f)) {
      // Interpolated crossing time.
      const float f = prev / (prev - x);
      // step - 1 is the index of the previous sample. With prev = 0.03 and x = -0.01 at step 5, f
      // is 0.75 and the time is (4 + 0.75) * 0.02 = 0.095 s.
      times.push_back((static_cast<float>(step) - 1.0f + f) * 0.02f);
    }
    prev = x;
  }
  // Too few crossings, as when a weight hangs still until the step limit, give 0, which the
  // caller's comparison rejects.
  if (times.size() < 3) return 0.0f;
  // Two crossings per period.
  return 2.0f * (times.back() - times.front()) / static_cast<float>(times.size() - 1);
}

class JointTest : public PhysicsTest {};

TEST_F(JointTest, PendulumSwingsWithTheRightPeriod) {
  // A small weight 2 units below a pivot in the world, let go from 10 degrees.
  const float length = 2.0f;
  const float angle = 10.0f * Mathf::Deg2Rad;
  GameObject* weight = Make("Weight", {length * std::sin(angle), 5.0f - length * std::cos(angle)});
  auto* rb = weight->AddComponent<Rigidbody2D>();
  rb->SetAngularDrag(0.0f);
  weight->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
  auto* hinge = weight->AddComponent<HingeJoint2D>();
  // The anchor is in the weight's own space and points back to the pivot: the weight starts at
  // about (0.347, 3.030), and adding (-0.347, 1.970) gives (0, 5).
  hinge->SetAnchor({-length * std::sin(angle), length * std::cos(angle)});
  Steps(1);
  ASSERT_TRUE(hinge->inWorld());
  EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-4f);
  EXPECT_NEAR(hinge->connectedAnchor().y, 5.0f, 1e-4f);
  const float period = MeasurePeriod(engine, *rb, 7);
  // Physical pendulum of a disc: T = 2 pi sqrt((L^2 + r^2 / 2) / (g L)).
  const float expected = 2.0f * Mathf::PI * std::sqrt((length * length + 0.005f) / (9.81f * length));
  // About 2.84 s. This is the small-swing formula; a 10 degree swing takes only about 0.2% longer,
  // well within the 3%.
  EXPECT_NEAR(period, expected, expected * 0.03f);
  // The weight stays on its circle.
  const Vector2 d = rb->position() - Vector2{0, 5};
  EXPECT_NEAR(d.magnitude(), length, 0.01f);
}

TEST_F(JointTest, HingeToAConnectedBodyWithLimitsAndMotor) {
  GameObject* post = Make("Post", {0, 0});
  auto* postBody = post->AddComponent<Rigidbody2D>();
  postBody->SetBodyType(RigidbodyType2D::Static);
  GameObject* lever = Make("Lever", {1, 0});
  auto* rb = lever->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  Box(lever, {2, 0.2f});
  auto* hinge = lever->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(postBody);
  hinge->SetAnchor({-1, 0});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 45});
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 1000});
  // Two seconds at 90 degrees per second would turn the lever by 180, so a stop at 45 is the
  // limit's doing.
  Steps(100);
  EXPECT_NEAR(hinge->jointAngle(), 45.0f, 1.0f);  // driven up to the upper limit
  EXPECT_NEAR(rb->rotation(), 45.0f, 1.0f);
  hinge->SetMotor({-90, 1000});
  Steps(100);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);
  // The pivot held: the lever's centre stays 1 from the post.
  EXPECT_NEAR(rb->position().magnitude(), 1.0f, 0.01f);
}

TEST_F(JointTest, WheelMotorTurnsTheWheel) {
  GameObject* chassis = Make("Chassis", {0, 0});
  auto* body = chassis->AddComponent<Rigidbody2D>();
  // A kinematic chassis does not turn under the motor's reaction, so the speed relative to it
  // equals the wheel's own angular velocity.
  body->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* wheel = Make("Wheel", {1, -0.5f});
  auto* wheelBody = wheel->AddComponent<Rigidbody2D>();
  wheelBody->SetGravityScale(0.0f);
  wheel->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
  auto* joint = chassis->AddComponent<WheelJoint2D>();
  joint->SetConnectedBody(wheelBody);
  joint->SetAnchor({1, -0.5f});
  joint->SetUseMotor(true);
  joint->SetMotor({-360, 100});
  Steps(50);
  EXPECT_NEAR(joint->jointSpeed(), -360.0f, 1.0f);
  EXPECT_NEAR(wheelBody->angularVelocity(), -360.0f, 1.0f);
  EXPECT_NEAR(wheelBody->position().x, 1.0f, 1e-3f);
  joint->SetUseMotor(false);
  wheelBody->SetAngularDrag(5.0f);
  Steps(100);
  EXPECT_GT(wheelBody->angularVelocity(), -10.0f);
}

TEST_F(JointTest, WheelsDriveACartAlongTheGround) {
  GameObject* ground = Make("Ground", {0, -1});
  Box(ground, {100, 1});
  GameObject* cart = Make("Cart", {0, 0.6f});
  auto* cartBody = Body(cart, {2, 0.4f}, 1.0f);
  for (float x : {-0.8f, 0.8f}) {
    GameObject* w = Make("Wheel", {x, 0.0f});
    auto* wb = w->AddComponent<Rigidbody2D>();
    w->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* joint = cart->AddComponent<WheelJoint2D>();
    joint->SetConnectedBody(wb);
    joint->SetAnchor({x, -0.6f});
    joint->SetUseMotor(true);
    joint->SetMotor({-720, 50});
  }
  // At 720 degrees per second a wheel of radius 0.4 rolls about 5 units per second, so 2 s leave
  // room for gaining speed.
  Steps(100);
  EXPECT_GT(cartBody->position().x, 2.0f);  // clockwise wheels roll right
}

TEST_F(JointTest, JointComesBackWithItsBody) {
  GameObject* weight = Make("Weight", {0, 0});
  auto* rb = weight->AddComponent<Rigidbody2D>();
  weight->AddComponent<CircleCollider2D>();
  auto* hinge = weight->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({0, 1});
  Steps(1);
  ASSERT_TRUE(hinge->inWorld());
  rb->SetEnabled(false);
  EXPECT_FALSE(hinge->inWorld());
  rb->SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(hinge->inWorld());
  // Off and on again without a step between. The weight hangs still below its pivot, so a lost
  // joint would show as a fall of nearly 5 units in the 50 steps.
  weight->SetActive(false);
  weight->SetActive(true);
  Steps(50);
  EXPECT_TRUE(hinge->inWorld());
  EXPECT_NEAR(rb->position().y, 0.0f, 0.02f);  // still hanging from (0, 1)
}

TEST_F(JointTest, AreaEffectorPushesBodiesInsideItsTriggerEachStep) {
  GameObject* fan = Make("Fan", {0, 0});
  Box(fan, {4, 4}, true);
  auto* wind = fan->AddComponent<AreaEffector2D>();
  wind->SetForceMagnitude(10.0f);
  wind->SetForceAngle(90.0f);
  GameObject* leaf = Make("Leaf", {0, 0});
  Rigidbody2D* rb = Body(leaf, {0.2f, 0.2f});
  GameObject* far = Make("Far", {10, 0});
  Rigidbody2D* farBody = Body(far, {0.2f, 0.2f});
  Steps(1);  // the contact begins
  Steps(1);
  // Only the second step pushes: force 10 on mass 1 for 0.02 s adds 0.2.
  EXPECT_NEAR(rb->velocity().y, 10.0f * 0.02f, 1e-4f);
  Steps(4);
  EXPECT_NEAR(rb->velocity().y, 5.0f * 10.0f * 0.02f, 1e-4f);
  EXPECT_EQ(farBody->velocity(), Vector2::zero());
  // Turned to face left by a half turn about y, a sideways wind blows left.
  fan->transform().SetEulerAngles({0, 180, 0});
  wind->SetForceAngle(0.0f);
  EXPECT_NEAR(wind->WorldForce().x, -10.0f, 1e-4f);
  fan->SetActive(false);
  // Gravity is off for the leaf, so with the fan inactive nothing may change its velocity.
  const Vector2 v = rb->velocity();
  Steps(3);
  EXPECT_EQ(rb->velocity(), v);
}
}  // namespace
