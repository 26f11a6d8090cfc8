/*
 * Checks log filtering, once-only messages, capture and the log file. Logger settings are static
 * and outlive a test, so the fixture clears the once keys before a test and restores the level and
 * closes the file after it. A LogCapture placed on the stack collects the lines logged during its
 * lifetime, and the tests then query it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/Log.h"
#include "core/LogCapture.h"

namespace {

// A file that cannot be opened yields an empty string, so the comparison fails without an
// exception.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ResetOnce(); }
  void TearDown() override {
    // Later tests expect Info as the minimum level, as the first line of the filter test shows.
    Log::SetMinLevel(LogLevel::Info);
    Log::CloseFile();
  }
};

}  // namespace

TEST_F(LogTest, CaptureSeesLevelAndConcatenatedText) {
  LogCapture capture;
  // The pieces are joined without separators, so the spaces are part of the arguments.
  Log::Warning("scene ", 7, ": missing field ", std::string("speed"), " = ", 2.5f);
  Log::Error("plain text");
  const std::vector<LogCapture::Line> lines = capture.Lines();
  // Stops the test before lines[0] and lines[1] are read from a shorter list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_EQ(lines[0].text, "scene 7: missing field speed = 2.5");
  EXPECT_EQ(lines[1].level, LogLevel::Error);
  EXPECT_EQ(lines[1].text, "plain text");
}

TEST_F(LogTest, MinimumLevelFiltersEveryOutput) {
  LogCapture capture;
  Log::Debug("hidden by default");
  Log::SetMinLevel(LogLevel::Error);
  Log::Info("hidden");
  Log::Warning("hidden");
  Log::Error("shown");
  Log::SetMinLevel(LogLevel::Debug);
  Log::Debug("now shown");
  EXPECT_EQ(capture.Count("hidden"), 0);
  // Count matches part of a line, so both "shown" and "now shown" are included.
  EXPECT_EQ(capture.Count("shown"), 2);
}

TEST_F(LogTest, OnceLogsOnlyTheFirstTimePerKey) {
  LogCapture capture;
  for (int frame = 0; frame < 5; ++frame) {
    // The text changes with the frame but the key does not, which shows that the key decides
    // whether a line is logged.
    Log::Once("anim:Hero:wave", LogLevel::Warning, "missing animation wave on Hero (frame ", frame, ")");
    Log::Once("anim:Hero:jump", LogLevel::Warning, "missing animation jump on Hero");
  }
  EXPECT_EQ(capture.Count("missing animation wave"), 1);
  EXPECT_TRUE(capture.Contains("(frame 0)"));
  EXPECT_EQ(capture.Count("missing animation jump"), 1);
  // The return value tells whether the line was written.
  EXPECT_FALSE(Log::Once("anim:Hero:wave", LogLevel::Warning, "again"));
  Log::ResetOnce();
  EXPECT_TRUE(Log::Once("anim:Hero:wave", LogLevel::Warning, "again"));
  EXPECT_EQ(capture.Count("again"), 1);
}

TEST_F(LogTest, NestedCapturesRestoreTheOuterSink) {
  LogCapture outer;
  {
    // Its destructor at the end of the block hands logging back to outer, so captures must end in
    // the reverse order of their creation.
    LogCapture inner;
    Log::Info("inner line");
    EXPECT_TRUE(inner.Contains("inner line"));
  }
  Log::Info("outer line");
  EXPECT_FALSE(outer.Contains("inner line"));
  EXPECT_TRUE(outer.Contains("outer line"));
}

TEST_F(LogTest, FileGetsPrefixedLinesAndKeepsThePreviousRun) {
  // The process id keeps test runs that are active at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("stickrun-log-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, since an old log would upset
  // the comparisons.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  LogCapture capture;
  ASSERT_TRUE(Log::OpenFile(dir.string()));
  Log::Warning("first run");
  // Opening again moves the first log to the old name and starts an empty one.
  ASSERT_TRUE(Log::OpenFile(dir.string()));
  Log::Info("second run");
  // Closed before reading so that buffered text has reached the disk.
  Log::CloseFile();
  EXPECT_EQ(ReadFile(dir / "stickrun.log"), "[Info] second run\n");
  EXPECT_EQ(ReadFile(dir / "stickrun.old.log"), "[Warning] first run\n");
  // The parent folder is absent too; the open must fail and report an error.
  EXPECT_FALSE(Log::OpenFile((dir / "missing" / "folder").string()));
  EXPECT_TRUE(capture.Contains("cannot open", LogLevel::Error));
  std::filesystem::remove_all(dir);
}
