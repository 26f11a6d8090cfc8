// The collection from a fresh install, played by the program itself headless with every ad
// earned: finish level 1, home, 1000 coins for an ad, buy the cheapest coin hero and the
// cheapest pet in the shop, play level 2 wearing the hero with the pet following.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}
}  // namespace

TEST(CollectionJourney, BuysAHeroAndAPetAndPlaysTheNextLevelWithThem) {
  const fs::path replay = fs::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" / "collection_journey.replay";
  const fs::path dir = fs::temp_directory_path() / ("stickrun-journey-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string cmd = "'";
  cmd.append(Bin()).append("' --headless --ads auto --data-dir '").append((dir / "data").string());
  cmd.append("' --replay '").append(replay.string()).append("' --dump-state '").append((dir / "dump.json").string());
  cmd.append("' --trace '").append((dir / "trace.jsonl").string());
  cmd.append("' --trace-every 5 --trace-sections frame,scene,hero,pet 2>'")
      .append((dir / "err.txt").string())
      .append("'");
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  std::ifstream dumpIn(dir / "dump.json");
  const nlohmann::json dump = nlohmann::json::parse(dumpIn);
  EXPECT_EQ(dump["scene"], "1");
  EXPECT_EQ(dump["hero"]["state"], "Finish");
  EXPECT_EQ(dump["hero"]["skin"], "Skin5");  // Tin Lancer, HeroType Captain (3)
  const nlohmann::json& prefs = dump["prefs"];
  EXPECT_EQ(prefs["hero-opened-Captain"], 1);
  EXPECT_EQ(prefs["hero-selected"], 3);
  EXPECT_EQ(prefs["pet-opened-Chicken"], 1);
  EXPECT_EQ(prefs["pet-selected"], 3);
  EXPECT_EQ(dump["pet"]["pet"], "Chicken");

  // The balance: the start, both levels' coins and the ad's 1000, less the two prices.
  int earned = 0;
  std::ifstream events(dir / "data" / "analytics.jsonl");
  for (std::string line; std::getline(events, line);) {
    const nlohmann::json e = nlohmann::json::parse(line);
    if (e.value("event", "") == "earn_virtual_currency") earned += std::stoi(e["params"]["value"].get<std::string>());
  }
  EXPECT_EQ(prefs["total-coin"], 100 + earned - 300 - 300);
  EXPECT_EQ(dump["coins"], prefs["total-coin"]);

  // In level 2 the pet keeps up with the hero (it runs at 5 units a second, the hero's climbs
  // and launches are quicker) and waits beside it at the door.
  float farthest = 0.0f;
  int frames = 0;
  std::ifstream traceIn(dir / "trace.jsonl");
  for (std::string line; std::getline(traceIn, line);) {
    const nlohmann::json t = nlohmann::json::parse(line);
    if (t.value("scene", "") != "1" || !t.contains("hero") || !t.contains("pet") || t["hero"].is_null() ||
        t["pet"].is_null()) {
      continue;
    }
    const float dx = t["pet"]["x"].get<float>() - t["hero"]["position"][0].get<float>();
    const float dy = t["pet"]["y"].get<float>() - t["hero"]["position"][1].get<float>();
    farthest = std::max(farthest, std::hypot(dx, dy));
    ++frames;
  }
  EXPECT_GT(frames, 100);
  EXPECT_LT(farthest, 8.0f);
  const float atDoor = std::hypot(dump["pet"]["x"].get<float>() - dump["hero"]["position"][0].get<float>(),
                                  dump["pet"]["y"].get<float>() - dump["hero"]["position"][1].get<float>());
  EXPECT_LT(atDoor, 2.5f);
  fs::remove_all(dir);
}
