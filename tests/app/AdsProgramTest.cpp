/*
 * Runs the built program as a child process and judges it by the files it leaves: the state dump,
 * the analytics and attribution events and the log. Play extends the recorded replay of the first
 * level with a click on the x5 button and starts the program headless in the given ads mode. The
 * tests then compare coins, scene and events, taking the level's own pay from the run's analytics
 * so that no fixed sum is needed for it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The program with each ad network, from a replay that finishes level 1 and presses x5.
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. For the dump, the parse in Play then
// gives a discarded value, which the is_object() checks catch.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Names(const fs::path& jsonl, const char* field) {
  std::vector<std::string> names;
  std::ifstream in(jsonl);
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions off, a line that is not JSON becomes a discarded value; it contains no field
    // and is skipped.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.contains(field)) names.push_back(j[field].get<std::string>());
  }
  return names;
}

// Owns the run's temporary folder: data is a subfolder, so removing its parent clears the replay
// and the dump as well. Play returns it by braced initialiser, so no copy is destroyed early and
// the files last as long as the caller's object.
struct Played {
  nlohmann::json dump;
  fs::path data;
  ~Played() {
    std::error_code ec;
    fs::remove_all(data.parent_path(), ec);
  }
};

// The coins the level paid at its end ("earn_virtual_currency" from "end_game").
int LevelCoins(const fs::path& data) {
  std::ifstream in(data / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    // The first matching event counts. Its value is stored as a JSON string, hence the stoi.
    if (j.value("event", "") == "earn_virtual_currency") return std::stoi(j["params"]["value"].get<std::string>());
  }
  return -1;
}

Played Play(const std::string& ads) {
  // The ads mode and process id in the name keep runs side by side from sharing files.
  const fs::path dir = fs::temp_directory_path() / ("stickrun-ads-" + ads + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The enclosing block closes this stream, so the replay is fully written before the program
    // starts.
    std::ofstream r(dir / "x5.replay");
    std::istringstream level(Read(STICKRUN_SOURCE_DIR "/tests/replays/level_0.replay"));
    std::string line;
    int end = 700;
    while (std::getline(level, line)) {
      // The recorded "end" line is held back and its frame kept: for "end 700" the click comes at
      // frame 803 and the new end is 900.
      if (line.rfind("end", 0) != 0) {
        r << line << '\n';
      } else {
        end = std::stoi(line.substr(3));
      }
    }
    // The end panel's buttons are in some 100 frames after the replay has reached the door.
    r << end + 103 << " click /GameController/Canvas/EndGame/Panel/BtnX5\nend " << end + 200 << "\n";
  }
  const std::string cmd = std::string("'") + STICKRUN_BIN + "' --headless --ads " + ads + " --data-dir '" +
                          (dir / "data").string() + "' --replay '" + (dir / "x5.replay").string() + "' --dump-state '" +
                          (dir / "dump.json").string() + "' >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  return {nlohmann::json::parse(Read(dir / "dump.json"), nullptr, false), dir / "data"};
}

}  // namespace

TEST(AdsProgram, AutoAdsPayTheX5BonusAndLoadLevelTwo) {
  Played run = Play("auto");
  ASSERT_TRUE(run.dump.is_object());
  // 100 to start, the level's coins, then 55 for the new level 1.
  const int levelCoins = LevelCoins(run.data);
  ASSERT_GT(levelCoins, 0);
  EXPECT_EQ(run.dump["coins"], 100 + levelCoins + 55);
  EXPECT_EQ(run.dump["scene"], "1");
  const auto events = Names(run.data / "analytics.jsonl", "event");
  // Gives the position of an event's first occurrence, or events.size() when it is absent.
  auto find = [&](const std::string& name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
  EXPECT_LT(find("level_complete"), find("ads_reward_show"));
  EXPECT_LT(find("ads_reward_show"), find("ads_reward_complete"));
  EXPECT_EQ(Names(run.data / "attribution.jsonl", "event"),
            (std::vector<std::string>{"af_rewarded_call_show", "af_rewarded_available", "af_rewarded_ad_displayed",
                                      "af_rewarded_ad_completed"}));
  const std::string log = Read(run.data / "stickrun.log");
  for (const char* line : {"RemoteConfig configured and ready!", "Fetching data...", "Current Data:",
                           "inter_ad_capping_time: 30", "level_show_rate: 5", "offline_play_on_off: True"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

// The same click is replayed, but the coins hold only the starting 100 and the level's pay, and
// the scene stays at "0".
TEST(AdsProgram, WithoutAdsTheX5OfferDoesNothing) {
  Played run = Play("none");
  ASSERT_TRUE(run.dump.is_object());
  EXPECT_EQ(run.dump["coins"], 100 + LevelCoins(run.data));
  EXPECT_EQ(run.dump["scene"], "0");
  EXPECT_EQ(run.dump["level"], 1);
}
