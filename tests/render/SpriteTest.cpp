/*
 * Checks sprites all the way from JSON text to pixels, and the errors reported for bad sprite
 * text. The drawing cases share a fixture that fills the global SpriteLibrary and puts a camera
 * over a 100×100 headless renderer; a case changes an object, runs a frame and reads the image
 * back. At 10 pixels per unit with the camera centred on the origin, world (x, y) lands at pixel
 * (50 + 10x, 50 + 10y). The two library cases load into a SpriteLibrary of their own and need no
 * renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestUtil.h"
#include "core/FileSystem.h"
#include "render/Camera.h"
#include "render/RenderSystem.h"
#include "render/SpriteLibrary.h"
#include "render/SpriteRenderer.h"

namespace {
// A set STICKRUN_ASSETS wins over the folder in the source tree, whose path is fixed when the
// tests are built.
std::string AssetsDir() {
  const char* env = std::getenv("STICKRUN_ASSETS");
  return env ? env : std::string(STICKRUN_SOURCE_DIR) + "/assets";
}

// Two one-unit test sprites: a red square and a blue disc.
const char* kFixture = R"({
  "palette": {"r": "#FF0000"},
  "sprites": {
    "test_red": {"size": 1, "box": 10, "shapes": [{"type": "rect", "center": [5, 5], "size": [10, 10], "fill": "r"}]},
    "test_blue": {"size": [1, 1], "shapes": [{"type": "circle", "center": [0.5, 0.5], "radius": 0.5, "fill": "#0000FF"}]},
    "test_corner": {"size": 1, "box": 10, "pivot": [0, 0],
                    "shapes": [{"type": "rect", "center": [2, 2], "size": [4, 4], "fill": [0, 1, 0, 1]}]}
  }})";

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library is one shared instance, so it is emptied here and again in TearDown; otherwise
    // sprites left by one case could be found by the next.
    SpriteLibrary::Instance().Clear();
    ASSERT_TRUE(SpriteLibrary::Instance().LoadText(kFixture, "fixture.json"));
    rs = te.engine().AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(100, 100)));
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->SetOrthographicSize(5);  // 10 pixels per unit on a 100×100 image
    c->SetBackgroundColor(Color::white());
  }
  void TearDown() override { SpriteLibrary::Instance().Clear(); }

  // Draws one frame before reading, so changes made since the last picture are in it. The check is
  // an EXPECT because GoogleTest's ASSERT macros only compile in functions returning void.
  Image Render() {
    te.Frame();
    Image img;
    EXPECT_TRUE(rs->renderer()->ReadPixels(img));
    return img;
  }

  RenderTestEngine te;
  // Borrowed from the engine, which owns the system, so it is valid only while te lives.
  RenderSystem* rs = nullptr;
};
}  // namespace

TEST(SpriteLibraryAssets, TheStarterLibraryLoadsCleanly) {
  SpriteLibrary lib;
  ASSERT_TRUE(lib.LoadFolder(FileSystem::Join(AssetsDir(), "sprites")));
  EXPECT_TRUE(lib.errors().empty());
  for (const char* name : {"block_grass", "wall_stone",    "crate_wood",   "crate_wood_broken",
                           "block_iron",  "block_ice",     "coin",         "spikes",
                           "saw",         "arrow",         "spring",       "door_closed",
                           "door_open",   "checkpoint_on", "flag",         "ladder",
                           "climb_wall",  "monkey_bars",   "candle_ledge", "button_up",
                           "lever_on",    "key",           "chest_closed", "chest_open",
                           "heart",       "star",          "cloud",        "tree",
                           "bush",        "mountain",      "sun"}) {
    const Sprite* s = lib.Peek(name);
    // Fatal, because the lines below dereference the sprite.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_FALSE(s->MeshFor(100.0f, lib).points.empty()) << name;
    // The bounds catch a sprite that has a mesh but is squashed flat in one direction.
    const Rect b = s->LocalBounds(lib);
    EXPECT_GT(b.width, 0.1f) << name;
    EXPECT_GT(b.height, 0.1f) << name;
  }
}

TEST(SpriteLibraryErrors, MistakesAreReportedWithWhereTheyAre) {
  SpriteLibrary lib;
  // Has to exist before LoadText runs, since the mistakes are logged during the load.
  LogCapture capture;
  const bool ok = lib.LoadText(R"({"sprites": {
      "good": {"size": 1, "shapes": [{"type": "circle", "radius": 0.5, "fill": "#FFFFFF"}]},
      "bad": {"size": 1, "shapes": [
         {"type": "hexagon"},
         {"type": "rect", "fill": "nosuchcolour"},
         {"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#000000"},
         {"type": "circle", "radius": "big"},
         {"type": "circle", "radius": 0.2, "fill": "#00FF00", "glow": true},
         {"type": "sprite", "sprite": "missing"}]}}})",
                               "broken.json");
  const std::string log = Joined(capture);
  // One bad shape is enough to make the whole load return false, even though what could be read is
  // kept.
  EXPECT_FALSE(ok);
  // The good sprite and the good parts of the bad one still load.
  ASSERT_NE(lib.Peek("good"), nullptr);
  ASSERT_NE(lib.Peek("bad"), nullptr);
  EXPECT_EQ(lib.Peek("bad")->shapes.size(), 2u);  // the circle with an unknown key, and the sprite part
  for (const char* expected : {"broken.json", "\"bad\" shape 0", "hexagon", "nosuchcolour", "at least 3 points",
                               "\"radius\" must be", "glow", "unknown sprite \"missing\""}) {
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
  }
  // Text that does not parse and valid JSON of the wrong form (a list where an object of sprites
  // belongs) both fail.
  EXPECT_FALSE(lib.LoadText("{not json", "worse.json"));
  EXPECT_FALSE(lib.LoadText(R"({"sprites": []})", "wrong.json"));
}

TEST_F(SpriteTest, DrawsAtItsObjectWithPivotTintAndFlip) {
  GameObject* go = GameObject::Create("Block");
  go->transform().SetPosition({-2, 0, 0});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite("test_corner");
  Image img = Render();
  // Pivot at the lower-left corner: the green square spans x -2..-1.6 → pixels 30..34.
  EXPECT_TRUE(Near(PixelUp(img, 31, 51), 0, 255, 0)) << Describe(PixelUp(img, 31, 51));
  EXPECT_TRUE(Near(PixelUp(img, 27, 51), 255, 255, 255));
  // Flipping mirrors about the pivot, not the middle of the shape: the square moves from x
  // -2..-1.6 to -2.4..-2, pixels 26..30, so the two probes swap colours.
  sr->SetFlipX(true);
  img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 27, 51), 0, 255, 0));
  EXPECT_TRUE(Near(PixelUp(img, 31, 51), 255, 255, 255));
  // Half-transparent green over white: red and blue become 0 × 0.5 + 255 × 0.5 ≈ 128, while green
  // stays 255.
  sr->SetColor({1, 1, 1, 0.5f});
  img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 27, 51), 128, 255, 128, 3)) << Describe(PixelUp(img, 27, 51));
  // Scale and rotation of the object apply too: a half turn about y mirrors back.
  go->transform().SetLocalEulerAngles({0, 180, 0});
  sr->SetColor(Color::white());
  img = Render();
  // The flip is still on, so the turn mirrors a second time and the square is back on pixels
  // 30..34.
  EXPECT_TRUE(Near(PixelUp(img, 31, 51), 0, 255, 0));
}

// Pixel (46, 46) tells the shapes apart: the one-unit square covers it and the disc does not, so
// the checks see a change of outline as well as of colour.
TEST_F(SpriteTest, SwappingTheSpriteAtRunTimeChangesThePicture) {
  GameObject* go = GameObject::Create("Thing");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite("test_red");
  EXPECT_TRUE(Near(PixelUp(Render(), 50, 50), 255, 0, 0));
  sr->SetSprite("test_blue");
  Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 50, 50), 0, 0, 255));
  // The disc leaves the square's corner empty.
  EXPECT_TRUE(Near(PixelUp(img, 46, 46), 255, 255, 255));
  // Through a scene binding, as a button or an animation event would.
  EXPECT_TRUE(go->SendMessage("SetSprite", "test_red", true));
  EXPECT_TRUE(Near(PixelUp(Render(), 46, 46), 255, 0, 0));
}

TEST_F(SpriteTest, UnknownSpriteDrawsNothingAndIsLoggedOnce) {
  GameObject* go = GameObject::Create("Thing");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite("no_such_sprite");
  // Capturing starts after SetSprite, so the message looked for comes from drawing, not from
  // setting the name.
  LogCapture capture;
  Image img = Render();
  Render();
  Render();
  const std::string log = Joined(capture);
  EXPECT_TRUE(Near(PixelUp(img, 50, 50), 255, 255, 255));
  EXPECT_NE(log.find("no_such_sprite"), std::string::npos);
  // The first and last match are at the same place, so three frames gave a single mention.
  EXPECT_EQ(log.find("no_such_sprite"), log.rfind("no_such_sprite")) << log;
  EXPECT_EQ(sr->currentSprite(), nullptr);
}

TEST_F(SpriteTest, SpriteRendererFromSceneData) {
  ASSERT_TRUE(te.Load(R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFFFFF"}]},
    {"name": "Coin", "position": [1, 1], "components": [
      {"type": "SpriteRenderer", "sprite": "test_blue", "sortingLayer": "Foreground", "orderInLayer": 3,
       "color": [1, 1, 1, 1], "flipY": true}]}]})"));
  // The scene's camera has the fixture's size and background, so the same sums hold: the coin at
  // (1, 1) is centred on pixel (60, 60).
  const Image img = Render();
  EXPECT_TRUE(Near(PixelUp(img, 60, 60), 0, 0, 255));
  auto* sr = GameObject::Find("Coin")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sr->orderInLayer(), 3);
  // A flipped disc looks the same, so the flag is read back instead of being looked for in the
  // picture.
  EXPECT_TRUE(sr->flipY());
}
