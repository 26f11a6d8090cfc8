/*
 * Checks which objects and doors the reach analysis finds a hero can get to. Each case is a
 * fragment of scene JSON that is joined to a fixed start and floor, built into objects and handed
 * to the analysis. The resulting problem list must be empty or hold exactly one text containing
 * the expected part. Many cases come in pairs that differ by one distance or one helper, so they
 * pin the limit from both sides.
 */
#include <gtest/gtest.h>

#include "core/SceneBuilder.h"
#include "core/SceneManager.h"
#include "game/LevelReach.h"
#include "physics/PhysicsSettings.h"

namespace {

// Tiny levels from the game's own prefabs: a start on a floor at height 0 from x = -4 to 4 and
// what the case adds.
std::vector<std::string> ProblemsOf(const std::string& objects) {
  SceneManager::SetAssetsDir(std::string(STICKRUN_SOURCE_DIR) + "/assets");
  PhysicsSettings::LoadFile(PhysicsSettings::DefaultPath()).ApplyLayerNames();
  // The case's objects are pasted straight after the floor entry, so a fragment that adds
  // something must begin with its own comma or the JSON won't parse.
  const std::string text = R"({"objects": [{"name": "Start", "position": [0, 0.2]},
    {"prefab": "Ground8x2", "position": [0, 0]})" +
                           objects + "]}";
  auto build = SceneBuilder::BuildScene(text, "reach-case");
  EXPECT_TRUE(build->ok()) << ::testing::PrintToString(build->errors);
  return LevelReach(build->roots).Problems();
}

struct ReachCase {
  const char* what;
  const char* objects;
  // Matched as a substring, so a case can name just the object or the key phrase and leave the
  // rest of the message free to change.
  const char* problem;  // a part of the one problem expected, or "" for none
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FindsWhatIsOutOfReach) {
  const ReachCase& c = GetParam();
  const auto problems = ProblemsOf(c.objects);
  if (*c.problem == '\0') {
    EXPECT_TRUE(problems.empty()) << c.what << ": " << ::testing::PrintToString(problems);
  } else {
    // Must be fatal: with an empty list the next line would index past its end.
    ASSERT_EQ(problems.size(), 1u) << c.what << ": " << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
  }
}

// Ground8x2 is 8 wide and centred on its position. At x = 12 it starts at 8, leaving a gap of 4
// after the floor's end at 4, which a jump crosses. At x = 16 it starts at 12, and that gap of 8
// needs the teleport. The shelf at height 4 likewise appears twice, without and with a spring.
// Test names come from the case's index, so inserting a case in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Levels, Reach,
    ::testing::Values(
        ReachCase{"a door on the floor", R"(, {"prefab": "FinishDoor", "position": [3, 0]})", ""},
        ReachCase{"a coin at jump height", R"(, {"prefab": "Coin", "position": [2, 3]})", ""},
        ReachCase{"a coin far above", R"(, {"prefab": "Coin", "name": "HighCoin", "position": [2, 6]})",
                  "coin '/HighCoin'"},
        ReachCase{"a saw the top of a jump meets", R"(, {"prefab": "SawSpinning", "position": [2, 4.3]})", ""},
        ReachCase{"a saw above every jump", R"(, {"prefab": "SawSpinning", "name": "HighSaw", "position": [2, 4.8]})",
                  "'/HighSaw' at (2.0, 4.8) can never touch"},
        ReachCase{"a jumpable gap to the door",
                  R"(, {"prefab": "Ground8x2", "position": [12, 0]}, {"prefab": "FinishDoor", "position": [14, 0]})",
                  ""},
        ReachCase{"a gap too wide for a jump",
                  R"(, {"prefab": "Ground8x2", "position": [16, 0]}, {"prefab": "FinishDoor", "position": [18, 0]})",
                  "no way leads"},
        ReachCase{"a shelf too high to jump",
                  R"(, {"prefab": "Ground8x2", "position": [8, 4]}, {"prefab": "FinishDoor", "position": [9, 4]})",
                  "no way leads"},
        ReachCase{"the same shelf over a spring",
                  R"(, {"prefab": "SpringFloor", "position": [3, 0]}, {"prefab": "Ground8x2", "position": [8, 4]},
                     {"prefab": "FinishDoor", "position": [9, 4]})",
                  ""},
        ReachCase{"the wide gap crossed by a teleport",
                  R"(, {"prefab": "TeleportPair", "position": [2, 0], "override": {"GateB": {"position": [13, 0]}}},
                     {"prefab": "Ground8x2", "position": [16, 0]}, {"prefab": "FinishDoor", "position": [18, 0]})",
                  ""},
        ReachCase{"a wide gap bridged by a sliding step's plank on a rail moved over it",
                  R"(, {"prefab": "SlideStep", "position": [2, 0], "override": {"Track": {"position": [8, 0]}}},
                     {"prefab": "Ground8x2", "position": [20, 0]}, {"prefab": "FinishDoor", "position": [22, 0]})",
                  ""}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
