/*
 * Checks how a physics system joins an engine that already holds a scene, what bodies and queries
 * do when no system was added, what the debug drawing emits, and how a gravity change reaches a
 * moving body. The first two tests build a bare Engine by hand, because the moment the system
 * joins is what they vary. The other two use the shared fixture. Debug drawing is checked through
 * a painter that records strokes, so shapes are told apart by their point counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PhysicsFixture.h"
#include "physics/HingeJoint2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsDebugDraw.h"
#include "render/Painter.h"

namespace {
class RecordingPainter final : public Painter {
 public:
  struct Line {
    std::vector<Vector2> points;
    bool closed = false;
    Color color;
  };
  std::vector<Line> lines;
  int circles = 0;

  void FillPolygon(std::span<const Vector2>, Color) override {}
  void StrokePolyline(std::span<const Vector2> points, float, Color color, bool closed) override {
    // The span only borrows the caller's points, so they are copied here to stay readable after
    // the draw call returns.
    lines.push_back({{points.begin(), points.end()}, closed, color});
  }
  void FillCircle(Vector2, float, Color) override { ++circles; }
  void FillTriangles(std::span<const Vector2>, std::span<const Color>) override {}
};

TEST(PhysicsSystemJoining, ObjectsLiveBeforeTheSystemJoinItsWorld) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromText("early", R"({"objects": [
    {"name": "Floor", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
    {"name": "Ball", "position": [0, 2], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]},
    {"name": "Off", "active": false, "components": [{"type": "BoxCollider2D"}]}]})",
                                                "early scene"));
  auto* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
  // Only Ball has a rigidbody. Floor and Ball give the two colliders, and the inactive Off must
  // not be counted.
  EXPECT_EQ(physics->world().bodies().size(), 1u);
  EXPECT_EQ(physics->world().colliders().size(), 2u);
  // 100 frames of 0.02 s are 2 s, enough to fall and come to rest. The floor's top is at -1 + 0.5
  // = -0.5, so a centre at 0 means the ball lies half a unit above it.
  for (int i = 0; i < 100; ++i) engine.Frame(0.02);
  EXPECT_NEAR(GameObject::Find("Ball")->transform().position().y, 0.0f, 0.03f);
}

TEST(PhysicsSystemJoining, WithoutAWorldComponentsKeepTheirValuesAndQueriesFindNothing) {
  Engine engine;
  GameObject* g = GameObject::Create("Loose");
  auto* rb = g->AddComponent<Rigidbody2D>();
  g->AddComponent<BoxCollider2D>();
  rb->SetVelocity({1, 2});
  rb->AddForce({5, 5});
  EXPECT_EQ(rb->velocity(), (Vector2{1, 2}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, Vector2::down()));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics2D::queriesHitTriggers());
  Physics2D::SetQueriesHitTriggers(true);
  engine.Frame(0.02);
}

TEST_F(PhysicsTest, DebugDrawOutlinesEveryShapeAndJoint) {
  Box(Make("Ground", {0, -1}), {10, 1});
  GameObject* ball = Make("Ball", {0, 3});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>();
  ball->AddComponent<HingeJoint2D>()->SetAnchor({0, 1});
  Box(Make("Coin", {3, 0}), {0.5f, 0.5f}, true);
  Steps(1);
  RecordingPainter painter;
  PhysicsDebugDraw::Draw(painter);
  int closedQuads = 0;
  int circles = 0;
  for (const auto& l : painter.lines) {
    // A box is stroked as a closed line of four points, a circle as a closed line of more than
    // eight. Filled circles are counted apart, in the painter.
    if (l.closed && l.points.size() == 4) ++closedQuads;
    if (l.closed && l.points.size() > 8) ++circles;
  }
  EXPECT_EQ(closedQuads, 2);  // ground and coin
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(painter.circles, 1);  // the joint anchor
  EXPECT_FALSE(PhysicsDebugDraw::enabled());
  PhysicsDebugDraw::Toggle();
  EXPECT_TRUE(PhysicsDebugDraw::enabled());
  PhysicsDebugDraw::SetEnabled(false);
}

TEST_F(PhysicsTest, GravityCanBeChangedAtRunTime) {
  GameObject* ball = Make("Ball", {0, 0});
  Rigidbody2D* rb = Body(ball, {1, 1}, 1.0f);
  Steps(60);
  Physics2D::SetGravity({0, 0});
  // The fall of the first 60 steps is cleared, so any speed seen after the next five could only
  // come from leftover gravity.
  rb->SetVelocity({});
  Steps(5);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  Physics2D::SetGravity({5, 0});
  Steps(1);
  // One step of 0.02 s at 5 units/s² adds 0.1 to the speed.
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
  EXPECT_EQ(Physics2D::gravity(), (Vector2{5, 0}));
}
}  // namespace
