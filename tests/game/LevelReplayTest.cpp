#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
  int level;                      // the scene index
  std::set<std::string> mustSee;  // hero states the run passes through
  bool respawnsAtCheckPoint = false;
};

std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

// Runs the program headless on a replay from a fresh data folder in `dir`, starting at `level`
// when nothing is saved, with a dump at the end and a trace of every frame.
void PlayReplay(const fs::path& replay, int level, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Built with append: GCC 12 warns falsely (-Wrestrict) on a long chain of + at -O3.
  std::string cmd = "'";
  cmd.append(Bin()).append("' --headless --data-dir '").append((dir / "data").string());
  cmd.append("' --level ").append(std::to_string(level)).append(" --replay '").append(replay.string());
  cmd.append("' --dump-state '").append((dir / "dump.json").string()).append("' --trace '");
  cmd.append((dir / "trace.jsonl").string())
      .append("' --trace-every 1 --trace-sections frame,scene,hero,rival,boss 2>'");
  cmd.append((dir / "err.txt").string()).append("'");
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

fs::path Replays() { return fs::path(STICKRUN_SOURCE_DIR) / "tests" / "replays"; }

fs::path TempDir(const std::string& name) {
  return fs::temp_directory_path() / ("stickrun-replay-" + name + "-" + std::to_string(::getpid()));
}

class LevelReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(LevelReplay, ReachesTheFinishDoor) {
  const ReplayCase& c = GetParam();
  const fs::path replay = Replays() / ("level_" + std::to_string(c.level) + ".replay");
  ASSERT_TRUE(fs::exists(replay)) << replay;
  const fs::path dir = TempDir(std::to_string(c.level));
  PlayReplay(replay, c.level, dir);
  if (HasFatalFailure()) return;

  const nlohmann::json dump = ReadJson(dir / "dump.json");
  EXPECT_EQ(dump["scene"], std::to_string(c.level));
  EXPECT_EQ(dump["hero"]["state"], "Finish") << "at " << dump["hero"]["position"].dump();
  EXPECT_GT(dump["hero"]["coins"].get<int>(), 0);

  // A race is won only by a hero at the finish before the rival; a boss level is finished only
  // once the boss is dead.
  if (!dump["boss"].is_null()) {
    EXPECT_EQ(dump["boss"]["hp"], 0) << "the door opened with the boss alive";
  }

  std::set<std::string> seen;
  bool atCheckPoint = false;
  bool heroFinished = false;
  bool rivalFirst = false;  // the rival's arrival before the hero's last entry into Finish
  std::ifstream traceIn(dir / "trace.jsonl");
  for (std::string line; std::getline(traceIn, line);) {
    const nlohmann::json t = nlohmann::json::parse(line);
    if (t["hero"].is_null() || t["scene"] != std::to_string(c.level)) continue;
    const bool finished = t["hero"]["state"] == "Finish";
    if (finished && !heroFinished) rivalFirst = !t["rival"].is_null() && t["rival"]["state"] == "Finish";
    heroFinished = finished;
    seen.insert(t["hero"]["state"].get<std::string>());
    // The level's check point stands at x = 27; a respawn puts the hero there at once.
    if (std::abs(t["hero"]["position"][0].get<float>() - 27.0f) < 0.01f && t["hero"]["state"] == "Jump")
      atCheckPoint = true;
  }
  EXPECT_FALSE(rivalFirst) << "the rival reached the finish first";
  for (const std::string& state : c.mustSee) {
    EXPECT_TRUE(seen.count(state)) << "never " << state;
  }
  if (c.respawnsAtCheckPoint) {
    EXPECT_TRUE(atCheckPoint) << "no respawn at the check point";
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay,
                         ::testing::Values(ReplayCase{0, {"Move", "Jump", "WallJump"}},  // gaps and a step climbed over
                                           ReplayCase{1, {"WallJump"}},                  // ledges and the climbing wall
                                           ReplayCase{2, {"WallJump"}},                  // monkey bars and the pendulum
                                           ReplayCase{3, {"Jump"}, true},          // spring, spikes, the check point
                                           ReplayCase{4, {"Coasted"}},             // the coaster
                                           ReplayCase{5, {"Attack", "WallJump"}},  // the sword, a shoved crate
                                           ReplayCase{6, {"Fly", "WallJump"}},     // coil springs, a climbing wall
                                           ReplayCase{7, {"Jump", "WallJump"}},    // crumbling ground
                                           ReplayCase{8, {"Jump"}},                // the first race
                                           ReplayCase{9, {"Idle", "Move"}}),       // three kinds of lift
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Levels 11 to 19: the end of the meadow and the desert.
INSTANTIATE_TEST_SUITE_P(MeadowAndDesert, LevelReplay,
                         ::testing::Values(ReplayCase{10, {"WallJump", "Jump"}},     // a lever, a plate and a crate
                                           ReplayCase{11, {"Attack"}},               // the first boss
                                           ReplayCase{12, {"Jump", "Attack"}},       // spiders
                                           ReplayCase{13, {"Attack", "Jump"}},       // saws and timed spikes
                                           ReplayCase{14, {"WallJump", "Jump"}},     // candles and crawlways
                                           ReplayCase{15, {"Jump", "Move"}},         // teleport gates and cows
                                           ReplayCase{16, {"Coasted", "WallJump"}},  // cart, bars, pendulum
                                           ReplayCase{17, {"Jump"}},                 // the second race
                                           ReplayCase{18, {"WallJump", "Jump"}}      // lever behind, lift, saw
                                           ),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Levels 20 to 33: the end of the desert and the snow.
INSTANTIATE_TEST_SUITE_P(DesertAndSnow, LevelReplay,
                         ::testing::Values(ReplayCase{19, {"Jump", "WallJump"}},    // circling platforms
                                           ReplayCase{20, {"Jump", "Move"}},        // fans, plates and a crate
                                           ReplayCase{21, {"WallJump", "Attack"}},  // a chest opens the door
                                           ReplayCase{22, {"Jump", "WallJump"}},    // arrow launchers
                                           ReplayCase{23, {"Attack"}},              // the boss frees a friend
                                           ReplayCase{24, {"Jump", "Attack"}},      // ice floes, a rest
                                           ReplayCase{25, {"Attack", "Jump"}},      // explosive crates
                                           ReplayCase{26, {"Jump", "WallJump"}},    // a race on the glacier
                                           ReplayCase{27, {"Jump"}},                // saws on rails, an iron catwalk
                                           ReplayCase{28, {"Jump", "Idle"}},        // rising and sinking pikes
                                           ReplayCase{29, {"WallJump", "Jump"}},    // bats' eggs, the piglin's yard
                                           ReplayCase{30, {"Jump", "WallJump"}},    // sliding steps
                                           ReplayCase{31, {"Jump", "WallJump"}},    // the second race
                                           ReplayCase{32, {"WallJump", "Jump"}}     // lever, door, chest and cage
                                           ),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The snow and cave levels at the end of the run, from the crusher gallery to the finale.
INSTANTIATE_TEST_SUITE_P(
    LastLevels, LevelReplay,
    ::testing::Values(ReplayCase{33, {"Jump", "WallJump"}},     // crushers in rows, ice, a climb
                      ReplayCase{34, {"WallJump"}},             // crate on the plate, lever, fan, chest, cage
                      ReplayCase{35, {"Attack"}},               // the boss, struck twenty times
                      ReplayCase{36, {"Jump", "WallJump"}},     // lava drips, a gap, a shelf
                      ReplayCase{37, {"WallJump"}},             // the lift, monkey bars and the ferry under drips
                      ReplayCase{38, {"Move"}},                 // gates held open by crushers on their plates
                      ReplayCase{39, {"Coasted"}},              // the mine cart
                      ReplayCase{40, {"Jump", "WallJump"}},     // the race against the rival
                      ReplayCase{41, {"Attack"}},               // the lever above, the gate below, bricks, chest, cage
                      ReplayCase{42, {"WallJump"}},             // the pendulum over the pit
                      ReplayCase{43, {"Jump"}},                 // moving saws and pike rows
                      ReplayCase{44, {"WallJump"}},             // two portals over the pits, a slide
                      ReplayCase{45, {"Attack", "WallJump"}},   // powder kegs, the piglin's gallery
                      ReplayCase{46, {"Attack", "WallJump"}}),  // the finale: the boss, then the run
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The five replays in one session from a fresh install, each level left by the end panel's NEXT
// button: every level is finished, its coins are paid onto the balance, and the next level is
// saved and loaded.
TEST(FirstFiveLevels, PlayedInOneSessionEachPaysItsCoinsAndSavesTheNextLevel) {
  const fs::path dir = TempDir("session");
  PlayReplay(Replays() / "first_five_levels.replay", 0, dir);
  if (HasFatalFailure()) return;
  const nlohmann::json dump = ReadJson(dir / "dump.json");
  EXPECT_EQ(dump["scene"], "5");
  EXPECT_EQ(dump["prefs"]["level"], 5);

  // The coins each level's hero held when it reached the door.
  std::map<std::string, int> coinsAtDoor;
  std::ifstream traceIn(dir / "trace.jsonl");
  for (std::string line; std::getline(traceIn, line);) {
    const nlohmann::json t = nlohmann::json::parse(line);
    if (!t["hero"].is_null() && t["hero"]["state"] == "Finish") coinsAtDoor[t["scene"]] = t["hero"]["coins"].get<int>();
  }
  int collected = 0;
  for (int level = 0; level < 5; ++level) {
    const std::string scene = std::to_string(level);
    ASSERT_TRUE(coinsAtDoor.count(scene)) << "level " << level + 1 << " never finished";
    EXPECT_GT(coinsAtDoor[scene], 0) << scene;
    collected += coinsAtDoor[scene];
  }
  EXPECT_EQ(dump["prefs"]["total-coin"].get<int>(), 100 + collected) << "a fresh install's 100 and every level's coins";

  int completed = 0;
  std::ifstream events(dir / "data" / "analytics.jsonl");
  for (std::string line; std::getline(events, line);) {
    if (nlohmann::json::parse(line)["event"] == "level_complete") ++completed;
  }
  EXPECT_EQ(completed, 5);
  fs::remove_all(dir);
}

}  // namespace
