/*
 * Checks how forces, impulses, torque, gravity and drag change a body's velocity, against values
 * worked out by hand for a step of 0.02 s. A force or torque waits for the next step and acts
 * during that one alone, while an impulse changes the velocity within the call. The tests
 * therefore read the velocity before the step, after it and again some steps later. The last part
 * covers rotation and the mass shared among several colliders.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace {
struct ForceCase {
  const char* what;
  ForceMode2D mode;
  float mass;
  Vector2 force;
  Vector2 velocityBeforeStep;  // right after AddForce
  Vector2 velocityAfterStep;   // after one 0.02 s step
};

// PhysicsTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ForceModeTable : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTable, ForceActsForOneStepImpulseAtOnce) {
  const ForceCase& c = GetParam();
  GameObject* g = Make("Box", {0, 0});
  Rigidbody2D* rb = Body(g);
  rb->SetMass(c.mass);
  Steps(1);
  rb->AddForce(c.force, c.mode);
  EXPECT_NEAR(rb->velocity().x, c.velocityBeforeStep.x, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, c.velocityBeforeStep.y, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep.x, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, c.velocityAfterStep.y, 1e-5f);
  // The force is gone after its step: the velocity stays.
  Steps(3);
  EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep.x, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, c.velocityAfterStep.y, 1e-5f);
}

// Worked through for mass 2: a force of 600 gives 600 * 0.02 / 2 = 6 after the step, and an
// impulse of 6 gives 6 / 2 = 3 before it.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTable,
                         ::testing::Values(
                             // Force: dv = F * 0.02 / m, only once the step runs.
                             ForceCase{"force mass 1", ForceMode2D::Force, 1.0f, {0, 600}, {0, 0}, {0, 12}},
                             ForceCase{"force mass 2", ForceMode2D::Force, 2.0f, {0, 600}, {0, 0}, {0, 6}},
                             ForceCase{"force diagonal", ForceMode2D::Force, 1.0f, {720, 720}, {0, 0}, {14.4f, 14.4f}},
                             // Impulse: dv = J / m at once.
                             ForceCase{"impulse mass 1", ForceMode2D::Impulse, 1.0f, {0, 6}, {0, 6}, {0, 6}},
                             ForceCase{"impulse mass 2", ForceMode2D::Impulse, 2.0f, {0, 6}, {0, 3}, {0, 3}},
                             ForceCase{"impulse sideways", ForceMode2D::Impulse, 2.0f, {-4, 0}, {-2, 0}, {-2, 0}}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(PhysicsTest, ForceAddedInAFrameWithoutAStepWaitsForTheNextStepOnly) {
  Rigidbody2D* rb = Body(Make("Box", {0, 0}));
  Steps(1);
  rb->AddForce({0, 100});
  // Frame time adds up until it fills a step, and the force must survive this frame although
  // nothing consumes it.
  engine.Frame(0.01);  // half a step: no physics step runs
  EXPECT_FLOAT_EQ(rb->velocity().y, 0.0f);
  engine.Frame(0.01);  // the step runs now
  // 100 * 0.02 / 1 = 2. Applying the force once per frame instead of once per step would give a
  // different value.
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);
  engine.Frame(0.04);  // two steps, the force is not applied again
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, GravityScaleMassAndDragFollowTheUsualFormula) {
  GameObject* g = Make("Ball", {0, 0});
  Rigidbody2D* rb = Body(g, {1, 1}, 2.0f);
  rb->SetMass(5.0f);
  Steps(1);
  // The mass of 5 does not appear: gravity accelerates all masses alike, giving -0.3924 after one
  // step.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 2.0f * 0.02f, 1e-5f);
  rb->SetGravityScale(0.0f);
  rb->SetVelocity({10, 0});
  rb->SetDrag(5.0f);
  Steps(1);
  // Drag divides the velocity by 1 + dt * drag, so 10 becomes 10 / 1.1, about 9.09.
  EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 0.02f * 5.0f), 1e-4f);
}

TEST_F(PhysicsTest, TorqueForceActsForOneStepAndUsesTheInertia) {
  GameObject* g = Make("Wheel", {0, 0});
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  // Without this, angular drag would slow the wheel during the second step and the expected value
  // would no longer hold.
  rb->SetAngularDrag(0.0f);
  rb->SetInertia(4.0f);
  Steps(1);
  EXPECT_NEAR(rb->inertia(), 4.0f, 1e-4f);
  rb->AddTorque(1000.0f);
  // The second step would double the speed if the torque were applied again.
  Steps(2);
  // 1000 * 0.02 / 4 = 5 radians per second, about 286.5 degrees. The impulse below adds 8 / 4 = 2
  // radians per second at once.
  const float expected = 1000.0f * 0.02f / 4.0f * Mathf::Rad2Deg;  // degrees per second
  EXPECT_NEAR(rb->angularVelocity(), expected, expected * 1e-4f);
  rb->AddTorque(8.0f, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->angularVelocity(), expected + 2.0f * Mathf::Rad2Deg, expected * 1e-4f);
}

TEST_F(PhysicsTest, RotationReadsZeroToUnder360AsTheWheelTurns) {
  GameObject* g = Make("Wheel", {0, 0});
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  rb->SetAngularDrag(0.0f);
  rb->SetInertia(1.0f);
  rb->SetAngularVelocity(-900.0f);  // 2.5 turns per second, clockwise
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    // The first step turns the wheel by -18 degrees, which has to read as 342.
    EXPECT_GE(rb->rotation(), 0.0f);
    EXPECT_LT(rb->rotation(), 360.0f);
    // The transform shows the same angle.
    EXPECT_NEAR(Mathf::DeltaAngle(g->transform().eulerAngles().z, rb->rotation()), 0.0f, 1e-2f);
  }
  // 60 steps of -18 degrees: -1080 = 0 (mod 360).
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, rb->rotation()), 0.0f, 1e-2f);
}

TEST_F(PhysicsTest, RelativeForceFollowsTheBodysRotation) {
  GameObject* g = Make("Pendulum", {0, 0});
  g->transform().SetEulerAngles({0, 0, 90});
  Rigidbody2D* rb = Body(g);
  Steps(1);
  // 50 * 0.02 / 1 = 1, and the quarter turn moves it from the x axis to the y axis.
  rb->AddRelativeForce({50, 0});  // local right = world up
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, SpreadMassKeepsTheTotalWithSeveralColliders) {
  GameObject* g = Make("Cart", {0, 0});
  Rigidbody2D* rb = Body(g, {2, 1});
  rb->SetMass(3.0f);
  GameObject* extra = Make("Roof", {0, 1}, g);
  Box(extra, {2, 1});
  GameObject* sensor = Make("Sensor", {3, 0}, g);
  // If this trigger counted, its 1 unit of area at x = 3 beside 4 units of solid area would pull
  // the centre to x = 0.6.
  Box(sensor, {1, 1}, true);
  Steps(1);
  rb->AddForce({0, 30}, ForceMode2D::Impulse);
  // 30 / 3 = 10 shows that the second solid box shares the mass of 3 and does not add to it.
  EXPECT_NEAR(rb->velocity().y, 10.0f, 1e-4f);
  // Triggers carry no mass: the centre sits between the two solid boxes.
  EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-4f);
  // The two solid boxes are equal in size, with centres at y = 0 and y = 1, so their common centre
  // is halfway.
  EXPECT_NEAR(rb->centerOfMass().y, 0.5f, 1e-4f);
}
}  // namespace
