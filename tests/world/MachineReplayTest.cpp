/*
 * Plays a recorded input replay through the built program and checks from its trace that the hero
 * passed the machines in the right order. The program and the test share only a temporary folder:
 * the program writes one JSON line per traced frame there, and the test parses the lines, deletes
 * the folder and then looks for milestones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The machines fixture scene played by the program itself, headless, from a fresh data folder,
// on its committed replay: the lever's door, the plate's fan, the chest's key and the cage.
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

TEST(MachineReplay, LeverDoorFanChestAndCageTakeTheHeroToTheEnd) {
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("stickrun-machines-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const char* bin = std::getenv("STICKRUN_BIN");
  std::string cmd = "'";
  cmd.append(bin ? bin : STICKRUN_BIN).append("' --headless --scene machines_fixture --data-dir '");
  cmd.append((dir / "data").string())
      .append("' --replay '")
      .append(STICKRUN_SOURCE_DIR "/tests/replays/machines.replay");
  cmd.append("' --trace '")
      .append((dir / "trace.jsonl").string())
      .append("' --trace-every 1 --trace-sections frame,hero 2>'");
  cmd.append((dir / "err.txt").string()).append("'");
  const int status = std::system(cmd.c_str());
  // A failed run returns here, before the folder is removed, so err.txt stays available for
  // diagnosis.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::vector<json> frames;
  std::ifstream in(dir / "trace.jsonl");
  for (std::string line; std::getline(in, line);) frames.push_back(json::parse(line));
  fs::remove_all(dir);
  ASSERT_GT(frames.size(), 1000u);

  // Each keeps the first frame that met its condition, or -1. The comparisons at the end therefore
  // prove both presence and order: a milestone that was missed stays at -1 and fails against the
  // one before it.
  int idleAfterDoor = -1, pastDoor = -1, lifted = -1, finished = -1;
  float finishX = 0.0f;
  for (const json& t : frames) {
    const json& hero = t["hero"];
    if (hero.is_null()) continue;
    const int f = t["frame"].get<int>();
    const float x = hero["position"][0].get<float>();
    const float y = hero["position"][1].get<float>();
    const std::string state = hero["state"];
    if (idleAfterDoor < 0 && state == "Idle" && x > 3.0f && x < 5.0f) idleAfterDoor = f;
    if (pastDoor < 0 && x > 10.0f) pastDoor = f;
    if (lifted < 0 && y > 4.0f) lifted = f;
    if (finished < 0 && state == "Finish" && x > 35.0f) {
      finished = f;
      finishX = x;
      EXPECT_EQ(hero["coins"], 10) << "the two coins over the fan";
    }
  }
  EXPECT_GT(idleAfterDoor, 0) << "the lever's visit froze and released the hero";
  EXPECT_GT(pastDoor, idleAfterDoor) << "through the opened sliding door";
  EXPECT_GT(lifted, pastDoor) << "the fan started by the plate lifted the hero";
  EXPECT_GT(finished, lifted) << "the chest's key opened the cage";
  EXPECT_NEAR(finishX, 39.2f, 1.0f);
}

}  // namespace
