/*
 * Runs the built game as a separate process on recorded input and checks the course of events in
 * the trace it writes, one JSON object a frame. A test plays one scene, goes through the frames
 * noting when each event was first seen, with -1 for not yet, and then compares those frame
 * numbers to prove the order. Runs share nothing, as each has a temporary folder of its own that
 * is deleted once the trace is in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The committed replays of the enemy, boss and race test scenes, each played by the program
// itself, headless, from a fresh data folder: `stickrun --headless --scene NAME --replay FILE`,
// with a trace of every frame (hero, rival, boss, enemies) to check what happened on the way.
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The environment variable wins over the path compiled in, so another build can be tested without
// recompiling the tests.
std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

// The trace of one run, a line per frame.
std::vector<json> Play(const std::string& scene, const std::string& replay) {
  // The replay name and process id keep runs in parallel test processes apart. Clearing the folder
  // first drops what an interrupted run with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("stickrun-fixture-" + replay + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = fs::path(STICKRUN_SOURCE_DIR) / "tests" / "replays" / (replay + ".replay");
  std::string cmd = "'";
  cmd.append(Bin()).append("' --headless --scene ").append(scene).append(" --data-dir '").append((dir / "data").string());
  cmd.append("' --replay '").append(file.string()).append("' --trace '").append((dir / "trace.jsonl").string());
  cmd.append("' --trace-every 1 --trace-sections frame,hero,rival,boss,enemies 2>'")
      .append((dir / "err.txt").string())
      .append("'");
  // std::system returns a wait status, so WIFEXITED must hold before the exit code means anything.
  // A failure is only recorded here, since ASSERT cannot be used in a function that returns a
  // value; the callers' size checks then stop on a short trace.
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::vector<json> frames;
  std::ifstream in(dir / "trace.jsonl");
  for (std::string line; std::getline(in, line);) frames.push_back(json::parse(line));
  fs::remove_all(dir);
  return frames;
}

float X(const json& position) { return position[0].get<float>(); }

TEST(FixtureReplay, HeroStompsASpiderIsBittenByAnotherRespawnsStompsItAndIsClubbedByThePiglin) {
  const std::vector<json> frames = Play("enemies_fixture", "enemies");
  ASSERT_GT(frames.size(), 1000u);
  int stillDied = -1, patrolDied = -1, bitten = -1, clubbed = -1, respawnAt10 = -1, respawnAt23 = -1;
  std::string prevHero;
  for (const json& t : frames) {
    const int f = t["frame"].get<int>();
    const json& hero = t["hero"];
    const json& spiders = t["enemies"]["spider"];
    const std::string state = hero["state"];
    if (stillDied < 0 && spiders["SpiderStill"]["state"] == "Dead") {
      stillDied = f;
      EXPECT_NE(state, "Finish") << "the stomping hero lives";
    }
    // A const json must not be indexed with a missing key, hence contains first. For the still
    // spider, stillDied < 0 ends the lookups once its death has been seen.
    if (patrolDied < 0 && spiders.contains("SpiderPatrol") && spiders["SpiderPatrol"]["state"] == "Dead") {
      patrolDied = f;
      EXPECT_NE(state, "Finish");
    }
    // A death: the hero locked (Finish) playing "Lose".
    if (state == "Finish" && prevHero != "Finish" && bitten < 0) {
      bitten = f;
      const json& patrol = spiders["SpiderPatrol"];
      EXPECT_EQ(patrol["state"], "Attack") << "the spider bites";
      EXPECT_GT(std::fabs(X(patrol["position"]) - X(hero["position"])), 0.9f) << "from a distance, not a touch";
    }
    if (state == "Dead" && clubbed < 0) {
      clubbed = f;
      EXPECT_EQ(hero["animation"], "Lose");
      EXPECT_GT(X(hero["position"]), 29.0f) << "in the piglin's zone";
    }
    // Asks for the bite first, because a hero merely walking past x = 10 would match as well. The
    // next line does the same for the second check point at 23.
    if (bitten > 0 && respawnAt10 < 0 && std::fabs(X(hero["position"]) - 10.0f) < 0.05f) respawnAt10 = f;
    if (clubbed > 0 && respawnAt23 < 0 && std::fabs(X(hero["position"]) - 23.0f) < 0.05f) respawnAt23 = f;
    // Lets a death be taken at the change into Finish, not on each frame of the lock.
    prevHero = state;
  }
  // Together these checks also catch an event that never came: the first must be above 0 and each
  // later one above the one before, which -1 cannot be.
  EXPECT_GT(stillDied, 0);
  EXPECT_GT(bitten, stillDied);
  EXPECT_GT(respawnAt10, bitten) << "respawned at the first check point";
  EXPECT_GT(patrolDied, respawnAt10);
  EXPECT_GT(clubbed, patrolDied);
  EXPECT_GT(respawnAt23, clubbed) << "respawned at the second check point";
}

TEST(FixtureReplay, HeroDefeatsTheBossCollectsItsChestAndCoinsAndFinishes) {
  const std::vector<json> frames = Play("boss_fixture", "boss_defeat");
  ASSERT_GT(frames.size(), 2000u);
  // The 20 is the most that the first reading may show; from then on hp may stay or fall but not
  // rise.
  int lastHp = 20, died = -1, removed = -1;
  for (const json& t : frames) {
    const json& boss = t["boss"];
    // The trace has a null boss while there is none. That counts as its removal only after its
    // death was seen.
    if (boss.is_null()) {
      if (died > 0 && removed < 0) removed = t["frame"].get<int>();
      continue;
    }
    const int hp = boss["hp"].get<int>();
    EXPECT_LE(hp, lastHp);
    lastHp = hp;
    if (boss["state"] == "Dead" && died < 0) died = t["frame"].get<int>();
    if (died > 0) {
      EXPECT_EQ(boss["animation"], "die") << "nothing replaces the death";
    }
  }
  EXPECT_EQ(lastHp, 0);
  ASSERT_GT(died, 0);
  // Frames are turned into seconds at 60 a second. If the boss was never removed, the -1 makes the
  // difference negative and the check fails.
  EXPECT_NEAR((removed - died) / 60.0f, 1.6f, 0.1f) << "removed when its death animation ends";
  const json& hero = frames.back()["hero"];
  EXPECT_EQ(hero["state"], "Finish");
  EXPECT_NEAR(X(hero["position"]), 18.5f, 1.0f) << "at the door the chest opened";
  EXPECT_EQ(hero["coins"].get<int>(), 25) << "the boss's five coins";
}

struct RaceCase {
  const char* replay;
  bool heroWins;
};
class RaceReplay : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceReplay, TheFirstAtTheFinishBoxWinsAndTheSecondPlaysLose) {
  const RaceCase c = GetParam();
  const std::vector<json> frames = Play("race_fixture", c.replay);
  ASSERT_GT(frames.size(), 600u);
  int heroAt = -1, rivalAt = -1;
  for (const json& t : frames) {
    const int f = t["frame"].get<int>();
    // Finish is also the state of a hero locked by its death, so the position must be beyond 39
    // too.
    if (heroAt < 0 && t["hero"]["state"] == "Finish" && X(t["hero"]["position"]) > 39.0f) heroAt = f;
    if (rivalAt < 0 && t["rival"]["state"] == "Finish") rivalAt = f;
  }
  ASSERT_GT(heroAt, 0) << "the hero reached the finish box";
  ASSERT_GT(rivalAt, 0) << "the rival reached the finish box";
  EXPECT_EQ(heroAt < rivalAt, c.heroWins);
  const json& last = frames.back();
  const std::string rivalShows = last["rival"]["animation"];
  if (c.heroWins) {
    EXPECT_EQ(rivalShows, "Lose");
  } else {
    EXPECT_EQ(last["hero"]["animation"], "Lose");
    // rfind with position 0 tests for a prefix, so any animation whose name starts with Win will
    // do.
    EXPECT_EQ(rivalShows.rfind("Win", 0), 0u) << rivalShows;
  }
}

INSTANTIATE_TEST_SUITE_P(Races, RaceReplay, ::testing::Values(RaceCase{"race_win", true}, RaceCase{"race_lose", false}),
                         [](const auto& info) { return info.param.heroWins ? "HeroWins" : "HeroLoses"; });

}  // namespace
