#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The committed replays of the first levels, each played by the program itself, headless, from a
// fresh data folder, as a player would run it: `stickrun --headless --level N --replay FILE`.
// Each must reach the finish door and pass through the moves its level teaches.
namespace {

namespace fs = std::filesystem;

struct ReplayCase {
  int level;                        // the scene index
  std::set<std::string> mustSee;    // hero states the run passes through
  bool respawnsAtCheckPoint = false;
};

std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

class LevelReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(LevelReplay, ReachesTheFinishDoor) {
  const ReplayCase& c = GetParam();
  const fs::path replay = fs::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" / ("level_" + std::to_string(c.level) + ".replay");
  ASSERT_TRUE(fs::exists(replay)) << replay;
  const fs::path dir = fs::temp_directory_path() / ("stickrun-replay-" + std::to_string(c.level) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Built with append: GCC 12 warns falsely (-Wrestrict) on a long chain of + at -O3.
  std::string cmd = "'";
  cmd.append(Bin()).append("' --headless --data-dir '").append((dir / "data").string());
  cmd.append("' --level ").append(std::to_string(c.level)).append(" --replay '").append(replay.string());
  cmd.append("' --dump-state '").append((dir / "dump.json").string()).append("' --trace '");
  cmd.append((dir / "trace.jsonl").string()).append("' --trace-every 1 --trace-sections frame,scene,hero 2>'");
  cmd.append((dir / "err.txt").string()).append("'");
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  std::ifstream dumpIn(dir / "dump.json");
  const nlohmann::json dump = nlohmann::json::parse(dumpIn);
  EXPECT_EQ(dump["scene"], std::to_string(c.level));
  EXPECT_EQ(dump["hero"]["state"], "Finish") << "at " << dump["hero"]["position"].dump();
  EXPECT_GT(dump["hero"]["coins"].get<int>(), 0);

  std::set<std::string> seen;
  bool atCheckPoint = false;
  std::ifstream traceIn(dir / "trace.jsonl");
  for (std::string line; std::getline(traceIn, line);) {
    const nlohmann::json t = nlohmann::json::parse(line);
    if (t["hero"].is_null() || t["scene"] != std::to_string(c.level)) continue;
    seen.insert(t["hero"]["state"].get<std::string>());
    // The level's check point stands at x = 27; a respawn puts the hero there at once.
    if (std::abs(t["hero"]["position"][0].get<float>() - 27.0f) < 0.01f && t["hero"]["state"] == "Jump") atCheckPoint = true;
  }
  for (const std::string& state : c.mustSee) {
    EXPECT_TRUE(seen.count(state)) << "never " << state;
  }
  if (c.respawnsAtCheckPoint) {
    EXPECT_TRUE(atCheckPoint) << "no respawn at the check point";
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelReplay,
    ::testing::Values(ReplayCase{0, {"Move", "Jump", "WallJump"}},  // gaps and a step climbed over
                      ReplayCase{1, {"WallJump"}},                  // ledges and the climbing wall
                      ReplayCase{2, {"WallJump"}},                  // monkey bars and the pendulum
                      ReplayCase{3, {"Jump"}, true},                // spring, spikes, the check point
                      ReplayCase{4, {"Coasted"}}),                  // the coaster
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
