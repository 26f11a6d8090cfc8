// The committed replay of the home screen's rewards, played by the program itself, headless,
// from a fresh install, with every ad earned and a fixed clock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

TEST(HomeReplay, EachRewardUsedOncePaysAndSavesWhatItShould) {
  const fs::path dir = fs::temp_directory_path() / ("stickrun-home-replay-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path replay = fs::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" / "home_rewards.replay";
  std::string cmd = "'";
  cmd.append(Bin()).append("' --headless --ads auto --clock 2026-03-01T10:00:00 --data-dir '");
  cmd.append((dir / "data").string()).append("' --replay '").append(replay.string());
  cmd.append("' --dump-state '").append((dir / "dump.json").string()).append("' 2>'");
  cmd.append((dir / "err.txt").string()).append("'");
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(dir / "dump.json");
  const nlohmann::json dump = nlohmann::json::parse(in);
  const nlohmann::json& prefs = dump.at("prefs");
  // 100 to start, +200 from the chicken, +300 from the wheel, +100 on day 1, -100 for the
  // pianist's first step.
  EXPECT_EQ(dump.at("coins"), 600);
  EXPECT_EQ(prefs.at("total-coin"), 600);
  EXPECT_EQ(prefs.at("day-rentention"), 1);
  EXPECT_EQ(prefs.at("day-received"), "2026-03-01T00:00:00");
  // The free spin moved the next one three hours on (the run is a few seconds later).
  const std::string next = prefs.at("next-free-spin");
  EXPECT_EQ(next.rfind("2026-03-01T13:00:", 0), 0u) << next;
  EXPECT_EQ(prefs.at("red-unlock"), 1);
  EXPECT_FALSE(prefs.contains("unlock-band"));
  fs::remove_all(dir);
}

}  // namespace
