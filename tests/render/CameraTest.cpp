/*
 * Checks the camera's mapping between screen and world, and the controller that moves it. Tests
 * with a controller add it to the fixture's camera or load both from scene data, then step the
 * engine frame by frame and read the result. Following changes the transform itself, whereas
 * shaking shows up only in shakeOffset(), so the two can be checked apart. The screen size is
 * shared through static calls on Camera, which is why the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestUtil.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "render/CameraController.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The camera stands off the origin, at (3, -2), so a mapping that ignored the camera's position
// would fail; z = -10 puts the world plane z = 0 at a depth of 10.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({3, -2, -10});
    camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
  }
  void TearDown() override { Camera::SetScreenSize({1280, 720}); }

  RenderTestEngine te;
  Camera* camera = nullptr;
};
}  // namespace

TEST_F(CameraTest, MainFindsTheTaggedCamera) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  // With the tagged camera disabled, the search falls back to the remaining enabled one even
  // though it has no tag.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

// Screen points have the origin at the top-left corner, y down (like touches); the centre of
// the screen shows the camera's position and the height spans twice the orthographic size.
TEST_F(CameraTest, WorldAndScreenRoundTripAtPhoneAspects) {
  struct Case {
    Vector2 screen;
    float size;
  };
  const Case cases[] = {{{1920, 1080}, 5.0f}, {{2400, 1080}, 5.0f}, {{1920, 1080}, 6.0f}, {{2400, 1080}, 3.5f}};
  for (const Case& c : cases) {
    Camera::SetScreenSize(c.screen);
    camera->SetOrthographicSize(c.size);
    const std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " size " +
                             std::to_string(c.size);
    // The centre and two corners: world bottom-left is the screen's bottom-left (y = height).
    ExpectNear(camera->WorldToScreenPoint({3, -2, 0}), {c.screen.x / 2, c.screen.y / 2, 10}, 1e-2f, what);
    // Half the view's width is the half height times the aspect: 5 * 1920 / 1080 = 8.89 units, or
    // 11.11 on the 2400 wide screen.
    const float halfW = c.size * c.screen.x / c.screen.y;
    ExpectNear(camera->WorldToScreenPoint({3 - halfW, -2 - c.size, 0}), {0, c.screen.y, 10}, 1e-2f, what);
    ExpectNear(camera->WorldToScreenPoint({3 + halfW, -2 + c.size, 0}), {c.screen.x, 0, 10}, 1e-2f, what);
    // And back, for a few points.
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{7.25f, 1.5f, 0}, Vector3{-4, -6, 0}}) {
      // s keeps the depth of 10 in z, so the return trip is checked for z as well as for x and y.
      const Vector3 s = camera->WorldToScreenPoint(w);
      ExpectNear(camera->ScreenToWorldPoint(s), w, 1e-3f, what);
      // Viewport coordinates are the screen ones divided by the screen size, checked here on x; y
      // is covered by the round trip below.
      const Vector2 vp = camera->WorldToViewportPoint(w);
      EXPECT_NEAR(vp.x, s.x / c.screen.x, 1e-5f) << what;
      const Vector2 back = camera->ViewportToWorldPoint(vp);
      EXPECT_NEAR(back.x, w.x, 1e-3f) << what;
      EXPECT_NEAR(back.y, w.y, 1e-3f) << what;
    }
  }
  // A wider phone shows more of the world sideways, the same height.
  Camera::SetScreenSize({1920, 1080});
  camera->SetOrthographicSize(5);
  const Rect r169 = camera->visibleWorld();
  Camera::SetScreenSize({2400, 1080});
  const Rect r209 = camera->visibleWorld();
  EXPECT_NEAR(r169.height, 10.0f, 1e-4f);
  EXPECT_NEAR(r209.height, 10.0f, 1e-4f);
  // At size 5 the widths are 17.78 and 22.22 units, a ratio of 1.25.
  EXPECT_NEAR(r209.width / r169.width, (20.0f / 9.0f) / (16.0f / 9.0f), 1e-4f);
}

TEST_F(CameraTest, SizeChangeZoomsAboutTheCentre) {
  Camera::SetScreenSize({1280, 720});
  const Vector3 p{5, 0, 0};
  // 720 pixels show 10 units, which is 72 pixels per unit: the point 2 units right of the camera
  // sits 144 pixels from the centre, and 288 once the size is halved.
  const float before = camera->WorldToScreenPoint(p).x - 640.0f;
  camera->SetOrthographicSize(2.5f);
  const float after = camera->WorldToScreenPoint(p).x - 640.0f;
  EXPECT_NEAR(after, before * 2.0f, 1e-3f);
  // A size of zero or less would leave no usable view, so after a negative request the size must
  // still be positive; which value it takes is left open.
  camera->SetOrthographicSize(-1.0f);
  EXPECT_GT(camera->orthographicSize(), 0.0f);
}

TEST_F(CameraTest, FollowConvergesSmoothlyWithoutOvershoot) {
  auto* follow = camera->gameObject().AddComponent<CameraController>();
  GameObject* hero = GameObject::Create("Hero");
  hero->transform().SetPosition({3, -2, 0});
  follow->AddTarget(&hero->transform());
  te.Frame();  // Start snaps onto the target
  EXPECT_NEAR(camera->transform().position().x, 3.0f, 1e-4f);

  hero->transform().SetPosition({13, 2, 0});
  // Starts far above any real distance so that the first frame passes the comparison.
  float lastDistance = 1e9f;
  float largestStep = 0.0f;
  for (int i = 0; i < 180; ++i) {
    const Vector3 before = camera->transform().position();
    te.Frame();
    const Vector3 now = camera->transform().position();
    const float d = std::hypot(13.0f - now.x, 2.0f - now.y);
    // The distance must not grow on any frame; the slack of 1e-5 absorbs rounding once the camera
    // has nearly arrived.
    EXPECT_LT(d, lastDistance + 1e-5f) << "frame " << i;
    EXPECT_LE(now.x, 13.0f + 1e-4f);
    largestStep = std::max(largestStep, std::hypot(now.x - before.x, now.y - before.y));
    lastDistance = d;
  }
  EXPECT_LT(lastDistance, 0.01f);
  // Smooth: no frame jumps more than a fraction of the 10.8-unit distance.
  EXPECT_LT(largestStep, 1.5f);
  // Only x and y follow the target; a camera pulled to the hero's z = 0 would lose its depth of
  // 10.
  EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-5f);

  // Swapping the first target turns the camera towards the new one.
  GameObject* door = GameObject::Create("Door");
  door->transform().SetPosition({-20, 0, 0});
  follow->SetFirstTarget(&door->transform());
  te.Frames(240);
  EXPECT_NEAR(camera->transform().position().x, -20.0f, 0.05f);
  // A destroyed target leaves the camera where it is.
  GameObject::Destroy(door);
  // One frame lets the destruction take effect before the resting x is read.
  te.Frame();
  const float x = camera->transform().position().x;
  te.Frames(10);
  EXPECT_FLOAT_EQ(camera->transform().position().x, x);
}

TEST_F(CameraTest, BoundsKeepTheViewInside) {
  Camera::SetScreenSize({1600, 900});
  auto* follow = camera->gameObject().AddComponent<CameraController>();
  GameObject* hero = GameObject::Create("Hero");
  hero->transform().SetPosition({-100, 0, 0});
  follow->AddTarget(&hero->transform());
  // The view is 10 * 1600 / 900 = 17.78 units wide, so with its left edge held at -20 the camera
  // stops near x = -11.11, far short of the hero at -100.
  follow->SetBounds({-20, -10}, {40, 30});
  te.Frames(300);
  const Rect view = camera->visibleWorld();
  EXPECT_NEAR(view.x, -20.0f, 0.01f);
  EXPECT_GE(view.y, -10.0f - 0.01f);
}

TEST_F(CameraTest, ShakeMovesTheViewAndReturnsToRest) {
  auto* ctrl = camera->gameObject().AddComponent<CameraController>();
  // Runs the controller's first update before the resting position is read, so that a start-up
  // move can't be mistaken for shaking.
  te.Frame();
  const Vector3 rest = camera->transform().position();
  ctrl->Shake("medium");
  EXPECT_TRUE(ctrl->isShaking());
  float largest = 0.0f;
  // The limit of 60 frames keeps a shake that doesn't end from hanging the test; the isShaking()
  // check after the loop then fails.
  for (int i = 0; i < 60 && ctrl->isShaking(); ++i) {
    te.Frame();
    largest = std::max(largest, camera->shakeOffset().magnitude());
  }
  EXPECT_GT(largest, 0.05f);
  EXPECT_LE(largest, 0.25f * 1.5f);
  EXPECT_FALSE(ctrl->isShaking());
  EXPECT_EQ(camera->shakeOffset(), Vector2{});
  // The transform itself never moved.
  EXPECT_EQ(camera->transform().position(), rest);

  // By index (the first preset), and an unknown name is only logged.
  ctrl->Shake(0);
  EXPECT_TRUE(ctrl->isShaking());
  ctrl->StopShaking();
  LogCapture capture;
  ctrl->Shake("earthquake");
  ctrl->Shake("earthquake");
  // First and last occurrence coincide, so two requests for the unknown name leave it in the log
  // no more than once.
  const std::string log = Joined(capture);
  EXPECT_FALSE(ctrl->isShaking());
  EXPECT_EQ(log.find("earthquake"), log.rfind("earthquake")) << log;
}

TEST_F(CameraTest, ShakeHoldsWhileTimeIsFrozen) {
  auto* ctrl = camera->gameObject().AddComponent<CameraController>();
  te.Frame();
  ctrl->Shake("big");
  te.Frames(3);
  Time::SetTimeScale(0.0f);
  // Three frames in, the shake has an offset to hold. Frozen for 120 frames it must neither move
  // nor run out, which shows that it counts game time; 120 frames after the thaw it is over.
  const Vector2 held = camera->shakeOffset();
  te.Frames(120);
  EXPECT_TRUE(ctrl->isShaking());
  EXPECT_EQ(camera->shakeOffset(), held);
  Time::SetTimeScale(1.0f);
  te.Frames(120);
  EXPECT_FALSE(ctrl->isShaking());
}

TEST_F(CameraTest, ControllerFromSceneData) {
  ASSERT_TRUE(te.Load(R"({"objects": [
    {"name": "Hero", "position": [4, 1]},
    {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "orthographicSize": 6, "backgroundColor": "#102030"},
      {"type": "CameraController", "targets": ["/Hero"], "smoothing": [-1, -1], "offset": [0, 1],
       "shakePresets": [{"name": "door", "amplitude": 0.3, "frequency": 10, "duration": 0.5}]}]}]})"));
  te.Frames(2);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 6.0f);
  // Hero (4, 1) plus offset (0, 1) gives (4, 2). With a smoothing of -1 the camera is there after
  // two frames instead of easing towards it.
  EXPECT_NEAR(cam->transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().y, 2.0f, 1e-4f);
  CameraController* ctrl = CameraController::main();
  ASSERT_NE(ctrl, nullptr);
  // The scene's list replaces the built-in presets instead of adding to them: other tests use
  // "medium" and "big" without defining them, yet a single entry is left here.
  ASSERT_EQ(ctrl->shakePresets().size(), 1u);
  EXPECT_TRUE(cam->gameObject().SendMessage("Shake", "door", true));
  EXPECT_TRUE(ctrl->isShaking());
}
