#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Bin() {
  const char* b = std::getenv("STICKRUN_BIN");
  return b ? b : STICKRUN_BIN;
}

fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("stickrun-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

int RunProgram(const std::string& args, std::string* err = nullptr) {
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
    std::ofstream r(dir / "run.replay");
    r << "# hold right, jump, release\n5 key down Right\n40 key down Space\n45 key up Space\n120 key up Right\nend 180\n";
  }
  for (int i = 0; i < 2; ++i) {
    fs::path data = dir / ("data" + std::to_string(i));
    ASSERT_EQ(RunProgram("--headless --seed 9 --data-dir '" + data.string() + "' --replay '" + (dir / "run.replay").string() +
                  "' --dump-state '" + (dir / ("dump" + std::to_string(i) + ".json")).string() + "'"),
              0);
  }
  const std::string a = Read(dir / "dump0.json");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, Read(dir / "dump1.json"));
  fs::remove_all(dir);
}

// A trace holds one JSON line every N frames with just the sections asked for (by frame 10 the
// boot scene has loaded the saved level, scene "0").
TEST(Program, TraceWritesTheChosenSectionsEveryNFrames) {
  fs::path dir = TempDir("trace");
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
