/*
 * Feeds argument lists to Options::Parse and checks the fields it fills or the message it leaves.
 * One test passes a long valid list, the other a table of faulty ones, each with a phrase that its
 * error must contain. Parse writes through the two references it is given, so every faulty case
 * starts with fresh Options and an empty message.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// args leaves out the program name; mention is only a fragment of the message, so the wording
// around it may change.
struct BadCase {
  std::vector<std::string> args;
  const char* mention;
};

TEST(Options, ParsesEveryOption) {
  Options o;
  std::string err;
  // A failure must end the test here, because the checks below dereference seed and level.
  ASSERT_TRUE(Options::Parse({"--headless",
                              "--frames",
                              "120",
                              "--data-dir",
                              "/tmp/d",
                              "--assets",
                              "a",
                              "--seed",
                              "7",
                              "--clock",
                              "2026-03-01T10:00:00",
                              "--replay",
                              "r.txt",
                              "--record",
                              "w.txt",
                              "--dump-state",
                              "s.json",
                              "--level",
                              "46",
                              "--geometry",
                              "1600x720",
                              "--fullscreen",
                              "--screenshot",
                              "x.png",
                              "--at-frame",
                              "30",
                              "--ads",
                              "none",
                              "--remote-config",
                              "http://127.0.0.1:8080/config.json",
                              "--offline",
                              "--renderer",
                              "software"},
                             o, err))
      << err;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.clock, "2026-03-01T10:00:00");
  EXPECT_EQ(*o.level, 46);
  // The one argument "1600x720" fills both width and height.
  EXPECT_EQ(o.width, 1600);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.screenshotFrame, 30);
  EXPECT_EQ(o.ads, "none");
  EXPECT_EQ(o.remoteConfig, "http://127.0.0.1:8080/config.json");
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.renderer, "software");
}

TEST(Options, BadOptionsGiveOneClearLine) {
  // Range counts as well as form. 99999999999 is above 4294967295, the largest 32-bit unsigned
  // value, and 10x10 is well formed yet refused. The highest level is 2147483646, one below the
  // largest 32-bit signed value, so 2147483647 is the first one refused.
  const BadCase cases[] = {
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "not a number"},
      {{"--frames", "-3"}, "not a number"},
      {{"--seed", "99999999999"}, "not a number"},
      {{"--geometry", "big"}, "WIDTHxHEIGHT"},
      {{"--geometry", "10x10"}, "WIDTHxHEIGHT"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--ads", "sometimes"}, "not house, auto or none"},
      {{"--ads"}, "needs a value"},
      {{"--level", "2147483647"}, "not a number from 0 to 2147483646"},
      {{"--level", "-1"}, "not a number"},
      {{"--level", "99999999999999999999999"}, "not a number"},
      {{"--renderer"}, "needs a value"},
  };
  for (const auto& c : cases) {
    Options o;
    std::string err;
    // Each case has at least one argument, so args[0] can label a failure.
    EXPECT_FALSE(Options::Parse(c.args, o, err)) << c.args[0];
    EXPECT_NE(err.find(c.mention), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
}

}  // namespace
