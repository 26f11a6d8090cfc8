/*
 * Checks components that turn motion into a visual effect, plus a wheel motor. MoveToZoom watches
 * the hero, eases the camera size between 5 at rest and 6 in motion, and scales and slides a
 * background layer with it. ParalaxBG shifts a layer against the hero's horizontal velocity. The
 * tests move the hero by hand before a frame runs, then compare the result with a rate multiplied
 * by time. MoveTween is followed until it reaches its target, and the motor is read with no input
 * given.
 */
#include <cmath>
#include <string>

#include "WorldFixture.h"
#include "input/Input.h"
#include "physics/WheelJoint2D.h"
#include "render/Camera.h"
#include "world/camera/MoveToZoom.h"
#include "world/camera/MoveTween.h"
#include "world/camera/ParalaxBG.h"

// The camera's zoom with the hero's motion, the drifting background layers and the two small
// movers.
namespace {

// Holds two root objects, the camera and the sky, already joined by a comma, so a caller adds just
// one more separator in front.
std::string ZoomCamera() {
  return R"({"name": "Main Camera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "orthographicSize": 5},
                   {"type": "MoveToZoom", "_stickMan": "/Hero", "_parallax": "/Sky", "_speed": 0.5}]},
    {"name": "Sky", "position": [2, 3], "scale": [2, 2]})";
}

// Writes the position directly, so the hero's motion shows as a change of place and not as a body
// velocity.
void Place(float x, float y) { WorldTest::Find("/Hero")->transform().SetPosition({x, y, 0.0f}); }

TEST_F(WorldTest, ZoomGoalFollowsEveryFrameOfMotionAndTheSizeEasesWithoutJumps) {
  ASSERT_TRUE(Load(Player(0, 0, 0) + "," + ZoomCamera()));
  auto* zoom = Get<MoveToZoom>("/Main Camera");
  auto* cam = Get<Camera>("/Main Camera");
  float x = 0.0f;
  float last = cam->orthographicSize();
  float biggestStep = 0.0f;
  for (int i = 0; i < 90; ++i) {
    x += 0.1f;
    Place(x, 0);
    Frame();
    // The goal switches to 6 at once on the first moving frame; the camera size is what eases.
    EXPECT_EQ(zoom->targetSize(), 6.0f);
    biggestStep = std::max(biggestStep, std::abs(cam->orthographicSize() - last));
    last = cam->orthographicSize();
  }
  EXPECT_GT(last, 5.8f) << "zoomed out while moving";
  // The gap starts at 6 - 5 = 1, so the first step is the largest, at about 2/60 = 0.033. After 90
  // such frames about 0.05 of the gap is left, which puts the size near 5.95.
  EXPECT_LT(biggestStep, 2.0f / 60.0f + 1e-4f) << "at most 2 × dt of the gap a frame";
  Frame();  // one still frame
  EXPECT_EQ(zoom->targetSize(), 5.0f);
  const float afterStill = cam->orthographicSize();
  EXPECT_LT(afterStill, last);
  // The goal is now 5 and the gap about 0.95, so one frame takes off about 0.03.
  EXPECT_GT(afterStill, last - 0.05f) << "eases, no jump";
  Place(x + 0.1f, 0);
  Frame();
  EXPECT_EQ(zoom->targetSize(), 6.0f) << "moving again";
  EXPECT_EQ(cam->orthographicSize(), zoom->camSize());
}

TEST_F(WorldTest, ZoomShrinksAndSlidesTheLayerWhileMovingAndRestoresItsScaleAtRest) {
  ASSERT_TRUE(Load(Player(0, 0, 0) + "," + ZoomCamera()));
  GameObject* camObj = Find("/Main Camera");
  for (int i = 0; i < 240; ++i) {
    camObj->transform().SetPosition({4.0f, 0.0f, -10.0f});
    // A creep of 0.01 a frame still counts as moving, so the layer shrinks for the full 4 seconds.
    Place(0.01f * static_cast<float>(i + 1), 0);
    Frame();
  }
  EXPECT_NEAR(Find("/Sky")->transform().localScale().x, 1.8f, 0.05f);
  // The camera is held at x 4 and `_speed` is 0.5, so the layer slides by 2 from its starting x of
  // 2. Its y stays where it was loaded.
  EXPECT_NEAR(Pos("/Sky").x, 4.0f * 0.5f + 2.0f, 0.01f);
  EXPECT_NEAR(Pos("/Sky").y, 3.0f, 1e-4f);
  Seconds(6.0f);  // at rest
  EXPECT_NEAR(Find("/Sky")->transform().localScale().x, 2.0f, 0.01f);
  EXPECT_NEAR(Get<Camera>("/Main Camera")->orthographicSize(), 5.0f, 0.01f);
}

TEST_F(WorldTest, ZoomHasTheLastWordOverAnotherSizeChange) {
  ASSERT_TRUE(Load(Player(0, 0, 0) + "," + ZoomCamera()));
  auto* cam = Get<Camera>("/Main Camera");
  Seconds(1.0f);
  cam->SetOrthographicSize(3.5f);  // as the chest's zoom tween would
  // The size set from outside lasts until this frame, when the zoom writes its own eased value,
  // which is 5 after a second at rest.
  Frame();
  EXPECT_NEAR(cam->orthographicSize(), 5.0f, 1e-3f);
}

// ---- background layers ----

std::string Layer(float speed) {
  return R"({"name": "Layer", "position": [1, 2], "components": [{"type": "ParalaxBG", "speed": )" +
         WorldTest::Num(speed) + "}]}";
}

TEST_F(WorldTest, ParallaxLayerDriftsAgainstHorizontalMotionOnly) {
  struct Case {
    Vector2 velocity;
    // Equals minus the horizontal velocity times the layer's speed: 4 × 0.25 gives -1 for a hero
    // running right.
    float driftPerSecond;  // of the layer's x
  };
  const Case cases[] = {
      {{0, 0}, 0.0f},
      {{0, 5}, 0.0f},    // rising only
      {{4, 0}, -1.0f},   // running right: drifts left
      {{-4, -3}, 1.0f},  // running left while falling
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.velocity.x) + ", " + std::to_string(c.velocity.y));
    ASSERT_TRUE(Load(Player(0, 20, 0) + "," + Layer(0.25f)));
    auto* body = Get<Rigidbody2D>("/Hero");
    for (int i = 0; i < 60; ++i) {
      // Repeated before each frame to hold the velocity steady; the hero is in the air at y 20
      // with no floor to touch.
      body->SetVelocity(c.velocity);
      Frame();
    }
    EXPECT_NEAR(Pos("/Layer").x, 1.0f + c.driftPerSecond, 0.03f);
    EXPECT_NEAR(Pos("/Layer").y, 2.0f, 1e-5f);
  }
}

TEST_F(WorldTest, LayersWithDifferentSpeedsDriftAtDifferentRates) {
  ASSERT_TRUE(Load(Player(0, 20, 0) + R"(,
      {"name": "Far", "components": [{"type": "ParalaxBG", "speed": 0.05}]},
      {"name": "Near", "components": [{"type": "ParalaxBG", "speed": 0.3}]})"));
  auto* body = Get<Rigidbody2D>("/Hero");
  for (int i = 0; i < 120; ++i) {
    body->SetVelocity({5, 0});
    Frame();
  }
  // Over 2 seconds at velocity 5, a speed of 0.05 gives 0.5 units of drift and 0.3 gives 3.
  EXPECT_NEAR(Pos("/Far").x, -0.5f, 0.05f);
  EXPECT_NEAR(Pos("/Near").x, -3.0f, 0.1f);
}

// ---- the wobbling mover and the wheel motor ----

TEST_F(WorldTest, WobblingMoverSwaysThenHomesInOnItsTarget) {
  ASSERT_TRUE(Load(R"({"name": "Goal", "position": [10, 0]},
      {"name": "Mover", "position": [0, 0], "components": [{"type": "MoveTween", "Target": "/Goal", "Speed": 3, "MoveSpeed": 2}]})"));
  auto* mover = Get<MoveTween>("/Mover");
  float farthest = 0.0f;
  for (int i = 0; i < 600 && !mover->hasMotion(); ++i) {
    Frame();
    farthest = std::min(farthest, Pos("/Mover").x);
  }
  ASSERT_TRUE(mover->hasMotion());
  // Homing starts near the low end of the sway, so the factor must already be down at -0.9 when
  // the motion begins.
  EXPECT_LE(mover->sinFactor(), -0.9f);
  Seconds(2.5f);
  EXPECT_NEAR(Pos("/Mover").x, 10.0f, 7.0f / 60.0f + 1e-3f) << "arrived and stays, within a frame's travel";
  // A second look shows that it stays at the goal instead of passing through it.
  Seconds(1.0f);
  EXPECT_NEAR(Pos("/Mover").x, 10.0f, 7.0f / 60.0f + 1e-3f);
}

TEST_F(WorldTest, WheelMotorBrakesWithTheAxisAtZero) {
  // The motor names its own object, because the wheel joint sits on the cart and reaches the wheel
  // through `connectedBody`. Gravity is off for both bodies, since there is no floor.
  ASSERT_TRUE(Load(R"({"name": "Cart", "position": [0, 1], "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [2, 0.5]},
        {"type": "WheelJoint2D", "connectedBody": "/Wheel", "anchor": [0, -0.5]},
        {"type": "Motor", "motorWheel": "/Cart"}]},
      {"name": "Wheel", "position": [0, 0.5], "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3}]})"));
  Frames(2);
  auto* wheel = Get<WheelJoint2D>("/Cart");
  // A motor left on with a target speed of 0 and a large torque holds the wheel still; switched
  // off, it would let the wheel roll freely.
  EXPECT_TRUE(wheel->useMotor());
  EXPECT_EQ(wheel->motor().motorSpeed, 0.0f);
  EXPECT_EQ(wheel->motor().maxMotorTorque, 50000.0f);
}

}  // namespace
