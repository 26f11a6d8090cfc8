// The committed replay of the rewards, played by the program itself, headless, from a fresh
// install, with every ad earned and a fixed clock: six levels (the sixth end opens the gift
// boxes), then each reward of the home screen once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
  // What each reward paid, by the analytics log of the run.
  std::map<std::string, int> earned;
  std::ifstream log(dir / "data" / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object() || e.value("event", "") != "earn_virtual_currency") continue;
    earned[e.at("params").at("source").get<std::string>()] += std::stoi(e.at("params").at("value").get<std::string>());
  }
  // Six levels, the free gift box, the chicken and the first daily item.
  EXPECT_EQ(earned["end_game"], 460);
  EXPECT_EQ(earned["best_prize"], 334);
  EXPECT_EQ(earned["reward_home"], 200);
  EXPECT_EQ(earned["daily_reward"], 100);
  // 100 to start, those, +300 from the wheel and -100 for the pianist's first step.
  EXPECT_EQ(dump.at("coins"), 1394);
  EXPECT_EQ(prefs.at("total-coin"), 1394);
  EXPECT_EQ(prefs.at("level"), 6);
  EXPECT_EQ(prefs.at("day-rentention"), 1);
  EXPECT_EQ(prefs.at("day-received"), "2026-03-01T00:00:00");
  // The free spin moved the next one three hours on (the run is two minutes long).
  const std::string next = prefs.at("next-free-spin");
  EXPECT_EQ(next.rfind("2026-03-01T13:0", 0), 0u) << next;
  EXPECT_EQ(prefs.at("red-unlock"), 1);
  EXPECT_FALSE(prefs.contains("unlock-band"));
  fs::remove_all(dir);
}

}  // namespace
