/*
 * Checks how a level is measured and framed for a map picture. The fixture loads a small level
 * from text into a fresh engine and runs one frame. Its tests then take the level's bounds, fit
 * the main camera to them and compare what the camera sees, or how the backdrop scaled, with the
 * expected values. The last two tests need no engine: one works out picture sizes from plain
 * rectangles, the other reads scene files from the assets folder.
 */
#include "game/LevelMap.h"

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "physics/PhysicsSystem.h"
#include "render/Camera.h"

namespace {
// A small level: two grounds far apart, a kill zone running far past them, a switched-off
// piece beyond the ends and a camera carrying one backdrop layer.
const char* kLevel = R"({"objects": [
  {"name": "Main Camera", "position": [0, 2, -10],
   "components": [{"type": "Camera", "orthographicSize": 6}, {"type": "CameraController"}],
   "children": [{"name": "Sky", "position": [1, 2, 10], "children": [
     {"name": "Sun", "components": [{"type": "SpriteRenderer", "sprite": "sun"}]}]}]},
  {"name": "Left", "position": [-2, 0], "components": [{"type": "BoxCollider2D", "size": [4, 2]}]},
  {"name": "Right", "position": [60, 10], "components": [{"type": "BoxCollider2D", "size": [8, 4]}]},
  {"name": "Coin", "position": [30, 3], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.5}]},
  {"name": "KillZone", "position": [20, -9], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [4000, 4]}]},
  {"name": "Off", "active": false, "position": [300, 0], "components": [{"type": "BoxCollider2D"}]}]})";

struct MapFixture : ::testing::Test {
  Engine engine;
  void SetUp() override {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    ASSERT_TRUE(engine.scenes().LoadSceneFromText("map", kLevel, "map.json"));
    engine.Frame(1.0 / 60.0);
  }
};
}  // namespace

TEST_F(MapFixture, BoundsHoldEveryActivePieceButNotTheKillZone) {
  const auto box = LevelMap::LevelBounds(*engine.scenes().activeScene());
  // Stops the test when there are no bounds, since the lines below dereference the result.
  ASSERT_TRUE(box);
  // Left spans x -4 to 0 and y -1 to 1, Right spans x 56 to 64 and y 8 to 12, so together they set
  // all four sides. The coin lies between them. Counting the kill zone would push the left side to
  // -1980, and counting the switched-off piece would push the right side past 300.
  EXPECT_NEAR(box->xMin(), -4.0f, 0.02f);
  EXPECT_NEAR(box->yMin(), -1.0f, 0.02f);
  EXPECT_NEAR(box->xMax(), 64.0f, 0.02f);
  EXPECT_NEAR(box->yMax(), 12.0f, 0.02f);
}

TEST_F(MapFixture, TheWidenedCameraShowsTheWholeLevelOnAnyPicture) {
  const Rect box = *LevelMap::LevelBounds(*engine.scenes().activeScene());
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // A wide picture (the level's own shape), a square one and a tall one.
  for (const Vector2 screen : {LevelMap::ImageSize(box, 1.0f, 24.0f, 6000), Vector2{500, 500}, Vector2{300, 900}}) {
    SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
    Camera::SetScreenSize(screen);
    // Each round starts from the level's own camera values, because the fit of the round before
    // has changed them.
    camera->gameObject().transform().SetPosition({0, 2, -10});
    camera->SetOrthographicSize(6);
    LevelMap::FitCamera(*camera, box, 1.0f, screen);
    engine.Frame(1.0 / 60.0);  // the follower, stopped, leaves the camera where it was put
    const Rect seen = camera->visibleWorld();
    EXPECT_LE(seen.xMin(), box.xMin() - 1.0f + 1e-3f);
    EXPECT_LE(seen.yMin(), box.yMin() - 1.0f + 1e-3f);
    EXPECT_GE(seen.xMax(), box.xMax() + 1.0f - 1e-3f);
    EXPECT_GE(seen.yMax(), box.yMax() + 1.0f - 1e-3f);
  }
}

TEST_F(MapFixture, TheBackdropGrowsWithTheZoom) {
  const Rect box = *LevelMap::LevelBounds(*engine.scenes().activeScene());
  Camera* camera = Camera::main();
  const Vector2 screen{1200, 300};
  Camera::SetScreenSize(screen);
  LevelMap::FitCamera(*camera, box, 0.0f, screen);
  // 6 is the orthographic size written in kLevel. If the fit gave 9, the zoom would be 1.5, and
  // Sky, placed at (1, 2, 10), would have to end at scale 1.5 and position (1.5, 3, 10): depth
  // doesn't scale.
  const float zoom = camera->orthographicSize() / 6.0f;
  const Transform& sky = GameObject::Find("Main Camera/Sky")->transform();
  EXPECT_NEAR(sky.localScale().x, zoom, 1e-4f);
  EXPECT_NEAR(sky.localPosition().x, zoom, 1e-4f);
  EXPECT_NEAR(sky.localPosition().y, 2 * zoom, 1e-4f);
  EXPECT_NEAR(sky.localPosition().z, 10.0f, 1e-4f);
}

TEST(LevelMapImage, SizeFollowsTheLevelAndIsCappedInWidth) {
  struct Case {
    Rect bounds;
    float ppu;
    int maxWidth;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0, 0, 98, 18}, 10, 6000, {1000, 200}},   // margin 1 on each side
      {{0, 0, 998, 18}, 10, 5000, {5000, 100}},  // too wide: the scale drops to 5 px a unit
      {{0, 0, 98, 0}, 1, 6000, {100, 64}},       // flat: at least 64 high
  };
  // The margin of 1 is added on both sides before scaling. The first case gives (98 + 2) * 10 =
  // 1000 by (18 + 2) * 10 = 200. The second would be 10000 wide, so the cap halves the scale for
  // the height too.
  for (const auto& c : cases) {
    const Vector2 size = LevelMap::ImageSize(c.bounds, 1.0f, c.ppu, c.maxWidth);
    EXPECT_EQ(size.x, c.expected.x);
    EXPECT_EQ(size.y, c.expected.y);
  }
}

TEST(LevelMapFile, CommentAndCameraPrefabAreReadFromTheSceneFileAndBadFilesGiveNothing) {
  const std::string assets = STICKRUN_SOURCE_DIR "/assets";
  // rfind with position 0 matches only at the very start, so the comment has to begin with this
  // text.
  EXPECT_EQ(LevelMap::SceneComment(assets, "1").rfind("Level 2", 0), 0u);
  EXPECT_EQ(LevelMap::ScenePrefab(assets, "1", "Hero"), "Hero");
  EXPECT_EQ(LevelMap::SceneComment(assets, "no_such_scene"), "");
  EXPECT_EQ(LevelMap::ScenePrefab(assets, "no_such_scene", "Hero"), "");
}
