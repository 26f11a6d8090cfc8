/*
 * Runs the level checker over two asset folders and reads the list of problem texts it returns. A
 * fixture folder has planted mistakes that must each be reported, while the game's own assets must
 * give an empty list.
 */
#include <gtest/gtest.h>

#include "core/SceneManager.h"
#include "game/LevelChecker.h"

namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
  for (auto& p : problems) {
    if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
  }
  return false;
}

TEST(LevelChecker, ReportsEachProblemWithItsFileObjectAndField) {
  const std::string old = SceneManager::assetsDir();
  LevelChecker::Options options;
  options.levelCount = 3;
  options.checkReach = false;  // the fixture's levels have no ground at all
  auto problems = LevelChecker::CheckAll(std::string(STICKRUN_SOURCE_DIR) + "/tests/fixtures/levelcheck", options);
  // The assets directory is static state shared with later tests, so it is put back as soon as the
  // check returns.
  SceneManager::SetAssetsDir(old);
  EXPECT_TRUE(Mentions(problems, "1.json", "'/Hero/Odd', field 'tag'")) << ::testing::PrintToString(problems);
  EXPECT_TRUE(Mentions(problems, "'2.json' is missing", "scenes"));
  EXPECT_TRUE(Mentions(problems, "3.json", "level scenes run from 0 to 2"));
  EXPECT_TRUE(Mentions(problems, "3.json", "unknown component type"));
  EXPECT_FALSE(Mentions(problems, "0.json", ""));
  // The exact count makes any extra report fail, even one the searches above don't look for.
  EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
}

}  // namespace

namespace {

TEST(LevelChecker, TheGameDataIsSound) {
  const std::string old = SceneManager::assetsDir();
  auto problems = LevelChecker::CheckAll(std::string(STICKRUN_SOURCE_DIR) + "/assets", {});
  SceneManager::SetAssetsDir(old);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
