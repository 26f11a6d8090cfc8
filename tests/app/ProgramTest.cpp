/*
 * Starts the built game as a separate process and checks its exit status, error text, state dump
 * and trace. RunProgram runs a command line through the shell and hands back the exit code and, if
 * wanted, the error output; PlayReplay builds on it to read the hero's path from a trace. Tests
 * that compare two runs fix the seed and give each run its own data folder, so that nothing saved
 * by one reaches the other. A test that gets to its end removes its scratch folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the path compiled in, so the tests can be pointed at another
// binary without a rebuild.
std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

// The folder starts empty: whatever an earlier process with the same id left there is deleted
// first.
fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("stickrun-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Returns the exit code, or -1 when the status is not a normal exit. The shell sees args as it
// stands, so callers put quotes around paths themselves.
int RunProgram(const std::string& args, std::string* err = nullptr) {
  // One name per test process is enough, because std::system waits for each run to finish and the
  // file is removed afterwards.
  const fs::path errFile = fs::temp_directory_path() / ("stickrun-err-" + std::to_string(::getpid()));
  // Built with append: GCC 12 warns falsely (-Wrestrict) on a chain of + here at -O3.
  std::string cmd = "'";
  cmd.append(Bin()).append("' ").append(args).append(" >/dev/null 2>'").append(errFile.string()).append("'");
  int status = std::system(cmd.c_str());
  if (err) {
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    *err = ss.str();
  }
  fs::remove(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Program, SameReplayTwiceGivesTheSameDump) {
  fs::path dir = TempDir("determinism");
  {
    // The block closes the file before the first run reads it.
    std::ofstream r(dir / "run.replay");
    r << "# hold right, jump, release\n5 key down Right\n40 key down Space\n45 key up Space\n120 key up Right\nend 180\n";
  }
  for (int i = 0; i < 2; ++i) {
    fs::path data = dir / ("data" + std::to_string(i));
    ASSERT_EQ(
        RunProgram("--headless --seed 9 --data-dir '" + data.string() + "' --replay '" + (dir / "run.replay").string() +
                   "' --dump-state '" + (dir / ("dump" + std::to_string(i) + ".json")).string() + "'"),
        0);
  }
  const std::string a = Read(dir / "dump0.json");
  // Two missing dumps would both read as empty and compare equal, so an empty one is ruled out
  // first.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, Read(dir / "dump1.json"));
  fs::remove_all(dir);
}

// A trace holds one JSON line every N frames with just the sections asked for (by frame 10 the
// boot scene has loaded the saved level, scene "0").
TEST(Program, TraceWritesTheChosenSectionsEveryNFrames) {
  fs::path dir = TempDir("trace");
  // With 25 frames and a line every 10, frames 10 and 20 are written. The unknown section name is
  // left out of the lines and does not fail the run.
  ASSERT_EQ(RunProgram("--headless --frames 25 --data-dir '" + (dir / "data").string() + "' --trace '" +
                       (dir / "t.jsonl").string() + "' --trace-every 10 --trace-sections frame,scene,nosuchsection"),
            0);
  std::ifstream in(dir / "t.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"frame":10,"scene":"0"})");
  EXPECT_EQ(lines[1], R"({"frame":20,"scene":"0"})");
  fs::remove_all(dir);
}

TEST(Program, BadInputsExitWithOneClearLine) {
  fs::path dir = TempDir("bad");
  // Each pair holds the options and a text the error must mention. The clock value has the right
  // form but a month 13 and a day 40; the last trace path fails because its parent folders do not
  // exist.
  const std::pair<std::string, std::string> cases[] = {
      {"--frames nope", "--frames"},
      {"--unknown", "unknown option"},
      {"--headless --replay '" + (dir / "missing.replay").string() + "'", "missing.replay"},
      {"--headless --clock 2026-13-40T00:00:00", "--clock"},
      {"--headless --assets '" + (dir / "nowhere").string() + "'", "nowhere"},
      {"--headless --scene nosuchscene", "nosuchscene"},
      {"--headless --trace-every 0", "--trace-every"},
      {"--headless --frames 1 --trace '" + (dir / "no" / "such" / "dir" / "t.jsonl").string() + "'", "t.jsonl"},
  };
  for (const auto& [args, mention] : cases) {
    std::string err;
    EXPECT_NE(RunProgram(args + " --data-dir '" + (dir / "data").string() + "'", &err), 0) << args;
    EXPECT_NE(err.find(mention), std::string::npos) << args << " -> " << err;
  }
  fs::remove_all(dir);
}

}  // namespace

namespace {

// Level 2 (level 1's move lesson hides the jump button) from the first frame after the
// start-up screen: one finger holds the right button,
// a second finger taps jump while the first stays down (positions on a 1280x720 screen).
constexpr const char* kTwoFingers =
    "screen 1280 720\n"
    "180 touch down 0 313 593\n"
    "200 touch down 1 1140 590\n"
    "206 touch up 1\n"
    "300 touch up 0\n"
    "end 320\n";

// x ends as the position on the last trace line and highest as the largest y seen. If no position
// is read, highest stays at -1e9 and the checks for a minimum height fail.
struct HeroRun {
  double x = 0.0;
  double highest = -1e9;
  std::string dump;
};

// Runs the replay and reads the hero's last position and highest point from a trace.
HeroRun PlayReplay(const fs::path& dir, const std::string& name, const std::string& extra) {
  HeroRun run;
  // The caller must have written this replay into dir beforehand. name keeps the data, dump and
  // trace of different runs apart.
  const fs::path replay = dir / "fingers.replay";
  const fs::path dump = dir / (name + ".json");
  const fs::path trace = dir / (name + ".jsonl");
  const std::string args = extra + " --level 1 --seed 3 --data-dir '" + (dir / ("data-" + name)).string() +
                           "' --replay '" + replay.string() + "' --dump-state '" + dump.string() + "' --trace '" +
                           trace.string() + "' --trace-sections hero --trace-every 2";
  std::string err;
  EXPECT_EQ(RunProgram(args, &err), 0) << err;
  std::ifstream lines(trace);
  std::string line;
  while (std::getline(lines, line)) {
    // {"hero":{...,"position":[x,y],...}}
    const auto at = line.find("\"position\":[");
    // Lines without a position are passed over and leave the values read so far.
    if (at == std::string::npos) continue;
    // The searched text is 12 characters long, so p points at the first number. For "[3.5,1.2]"
    // strtod reads 3.5 and leaves end at the comma, and end + 1 starts the 1.2.
    const char* p = line.c_str() + at + 12;
    char* end = nullptr;
    run.x = std::strtod(p, &end);
    run.highest = std::max(run.highest, std::strtod(end + 1, nullptr));
  }
  run.dump = Read(dump);
  return run;
}

}  // namespace

TEST(Program, TouchesAtScreenPointsPlayTheSameWhetherTheRunDrawsOrNot) {
  const fs::path dir = TempDir("fingers");
  {
    std::ofstream r(dir / "fingers.replay");
    r << kTwoFingers;
  }
  const HeroRun bare = PlayReplay(dir, "bare", "--headless");
  // Asking for a screenshot makes the headless run draw. The whole dump must still match the bare
  // run's, character for character.
  const HeroRun drawn = PlayReplay(dir, "drawn", "--headless --screenshot '" + (dir / "shot.png").string() + "'");
  // The held right button ran the hero and the second finger's tap made it jump.
  EXPECT_GT(bare.x, 3.0);
  EXPECT_GT(bare.highest, 1.0);
  EXPECT_FALSE(bare.dump.empty());
  EXPECT_EQ(bare.dump, drawn.dump);
  fs::remove_all(dir);
}

TEST(Program, AReplayInAWindowPlaysAsHeadless) {
  const fs::path dir = TempDir("window-replay");
  struct Case {
    const char* geometry;
    const char* replay;
  };
  // Keys at three screen shapes; touches at the size they were written for.
  const std::string keys = "180 hold Right\n200 press Space\n260 press Space\n300 release Right\nend 320\n";
  const Case cases[] = {{"1024x768", keys.c_str()}, {"2400x1080", keys.c_str()}, {"1280x720", kTwoFingers}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    {
      // Every case writes over the replay of the one before, as PlayReplay reads a fixed file
      // name.
      std::ofstream r(dir / "fingers.replay", std::ios::trunc);
      r << c.replay;
    }
    // SDL's dummy video driver gives the window.
    const HeroRun headless = PlayReplay(dir, std::string("h") + c.geometry,
                                        std::string("--headless --geometry ") + c.geometry);
    const HeroRun window = PlayReplay(dir, std::string("w") + c.geometry, std::string("--geometry ") + c.geometry);
    EXPECT_GT(headless.x, 3.0);
    // Exact equality is meant: both numbers are parsed from trace text, and an identical run
    // prints identical digits.
    EXPECT_EQ(window.x, headless.x);
    EXPECT_EQ(window.highest, headless.highest);
  }
  fs::remove_all(dir);
}

TEST(Program, WithoutADisplayAWindowedRunStopsWithOneLine) {
  const fs::path dir = TempDir("no-display");
  const fs::path err = dir / "err.txt";
  // Builds its own command because env has to come before the program. SDL_VIDEODRIVER is cleared
  // too, since a driver named there, such as the dummy one, could open a window without a display.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + Bin() +
                          "' --frames 5 --data-dir '" + (dir / "data").string() + "' >/dev/null 2>'" + err.string() +
                          "'";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  const std::string text = Read(err);
  EXPECT_NE(text.find("no display"), std::string::npos) << text;
  // The ALSA library can print messages of its own to the error stream, and these must not crowd
  // the one line.
  EXPECT_EQ(text.find("ALSA"), std::string::npos) << text;
  // The line itself, after the start-up information.
  EXPECT_EQ(text.find("render: window"), std::string::npos) << text;
  fs::remove_all(dir);
}
