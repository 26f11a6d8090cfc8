#include "WorldFixture.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "world/camera/WorldTheme.h"

namespace {
// A ground piece (its grass and dirt blocks), a crate that is no ground but shows a block
// sprite too, a ground block with no themed sprite, a backdrop hill and a camera.
const char* kScene = R"(
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Ground", "tag": "Ground", "children": [
    {"name": "Top", "components": [{"type": "SpriteRenderer", "sprite": "block_grass"}]},
    {"name": "Deep", "components": [{"type": "SpriteRenderer", "sprite": "block_dirt"}]},
    {"name": "Ice", "components": [{"type": "SpriteRenderer", "sprite": "block_ice"}]}]},
  {"name": "Crate", "components": [{"type": "SpriteRenderer", "sprite": "block_grass"}]},
  {"name": "Hill", "components": [{"type": "SpriteRenderer", "sprite": "mountain", "orderInLayer": -90}]},
  {"name": "Tree", "components": [{"type": "SpriteRenderer", "sprite": "tree", "orderInLayer": -80}]})";

std::string SpriteOf(const std::string& path) { return WorldTest::Get<SpriteRenderer>(path)->sprite(); }
}  // namespace

class WorldThemeTest : public WorldTest {};

TEST_F(WorldThemeTest, EachWorldDressesTheGroundTheBackdropAndTheSkyOnly) {
  struct Case {
    const char* prefab;
    const char* grass;
    const char* dirt;
    const char* tree;
    bool tinted;
  };
  const Case cases[] = {
      {"worlds/Meadow", "block_grass", "block_dirt", "tree", false},
      {"worlds/Desert", "block_grass_desert", "block_dirt_desert", "tree_desert", true},
      {"worlds/Snow", "block_grass_snow", "block_dirt_snow", "tree_snow", true},
      {"worlds/Cave", "block_grass_cave", "block_dirt_cave", "tree_cave", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefab);
    ASSERT_TRUE(Load(std::string(kScene) + R"(, {"prefab": ")" + c.prefab + R"("})"));
    EXPECT_EQ(SpriteOf("/Ground/Top"), c.grass);
    EXPECT_EQ(SpriteOf("/Ground/Deep"), c.dirt);
    EXPECT_EQ(SpriteOf("/Ground/Ice"), "block_ice");  // no themed ice: kept
    EXPECT_EQ(SpriteOf("/Crate"), "block_grass");     // not ground: kept
    const Color hill = Get<SpriteRenderer>("/Hill")->color();
    EXPECT_EQ(hill != Color::white(), c.tinted);
    // The world's own tree keeps its drawn colours.
    EXPECT_EQ(SpriteOf("/Tree"), c.tree);
    EXPECT_EQ(Get<SpriteRenderer>("/Tree")->color(), Color::white());
    const Color sky = Get<Camera>("/Main Camera")->backgroundColor();
    EXPECT_EQ(sky != Color::FromRGBA(0x8FD3F4FF), c.tinted);
    for (const LogCapture::Line& line : log.Lines()) {
      if (line.level >= LogLevel::Warning) ADD_FAILURE() << line.text;
    }
  }
}

TEST(WorldThemeLevels, EveryLevelPlacesOneWorldAndTheWorldsComeInRuns) {
  // The worlds by scene: runs of levels, the teaching levels in the meadow.
  const std::string assets = STICKRUN_SOURCE_DIR "/assets";
  std::string previous;
  int changes = 0;
  for (int n = 0; n < 47; ++n) {
    TestEngine test(assets);
    EngineSetup::AddStandardSystems(test.engine(), EngineSetup::Settings{true});
    ASSERT_TRUE(test.engine().scenes().LoadSceneNow(std::to_string(n)));
    test.Frame();
    std::vector<WorldTheme*> worlds;
    for (const auto& root : test.engine().scenes().activeScene()->roots()) {
      for (WorldTheme* w : root->GetComponentsInChildren<WorldTheme>()) worlds.push_back(w);
    }
    ASSERT_EQ(worlds.size(), 1u) << "scene " << n;
    if (n <= 4) {
      EXPECT_EQ(worlds[0]->world(), "meadow") << "scene " << n;
    }
    if (worlds[0]->world() != previous) ++changes;
    previous = worlds[0]->world();
  }
  EXPECT_EQ(changes, 4);  // four worlds, each one run of levels
}
