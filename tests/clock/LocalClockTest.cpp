/*
 * Checks the clock in simulated mode, where time moves by the amounts given to Advance, and in
 * real mode, where it follows the system. The clock is static and shared by the process, so a test
 * picks its mode first and the fixture puts real time back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/LocalClock.h"
#include "core/LogCapture.h"

namespace {

DateTime At(const char* text) { return DateTime::Parse(text).value_or(DateTime()); }

class LocalClockTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a simulated clock does not leak into the next test.
  void TearDown() override { LocalClock::UseReal(); }
};

}  // namespace

TEST_F(LocalClockTest, SixtyFramesOfOneSixtiethMakeExactlyOneSecond) {
  const DateTime start = At("2024-06-01T10:00:00");
  LocalClock::UseSimulated(start);
  EXPECT_TRUE(LocalClock::IsSimulated());
  EXPECT_EQ(LocalClock::Now(), start);
  // 59 frames are about 0.983 s, still the same whole second. If frames were cut to 16666666 ns,
  // sixty would make 999999960 ns and the next second would come a frame late.
  for (int i = 0; i < 59; ++i) LocalClock::Advance(1.0 / 60.0);
  EXPECT_EQ(LocalClock::Now(), start);
  LocalClock::Advance(1.0 / 60.0);
  EXPECT_EQ(LocalClock::Now(), start.AddSeconds(1));
}

TEST_F(LocalClockTest, AnHourOfFramesIsAnHourToTheSecond) {
  const DateTime start = At("2024-06-01T10:00:00");
  LocalClock::UseSimulated(start);
  for (int second = 0; second < 3600; ++second) {
    for (int frame = 0; frame < 60; ++frame) LocalClock::Advance(1.0 / 60.0);
    // Compared after every simulated second, so drift is reported where it first shows.
    ASSERT_EQ(LocalClock::Now(), start.AddSeconds(second + 1));
  }
}

TEST_F(LocalClockTest, CrossingMidnightChangesTheDate) {
  LocalClock::UseSimulated(At("2024-12-31T23:59:58"));
  const DateTime before = LocalClock::Now().date();
  LocalClock::Advance(1.5);
  // The clock stands at 23:59:59.5, still the old day.
  EXPECT_EQ(LocalClock::Now().date(), before);
  LocalClock::Advance(0.5);
  EXPECT_EQ(LocalClock::Now(), At("2025-01-01T00:00:00"));
  EXPECT_EQ(LocalClock::Now().date().WholeDaysSince(before), 1);
}

TEST_F(LocalClockTest, BadAdvancesAreIgnoredAndLoggedOnce) {
  // Keys used by earlier tests would otherwise suppress the warning counted below.
  Log::ResetOnce();
  LogCapture capture;
  LocalClock::UseSimulated(At("2024-06-01T10:00:00"));
  LocalClock::Advance(-1.0);
  LocalClock::Advance(std::numeric_limits<double>::quiet_NaN());
  LocalClock::Advance(std::numeric_limits<double>::infinity());
  EXPECT_EQ(LocalClock::Now(), At("2024-06-01T10:00:00"));
  EXPECT_EQ(capture.Count("clock: ignored", LogLevel::Warning), 1);
}

TEST_F(LocalClockTest, RealModeIgnoresAdvanceAndReadsTheSystemClock) {
  LocalClock::UseSimulated(At("2001-01-01T00:00:00"));
  LocalClock::UseReal();
  EXPECT_FALSE(LocalClock::IsSimulated());
  const DateTime a = LocalClock::Now();
  // More than a day; the gap of under 5 s below shows that it had no effect.
  LocalClock::Advance(100000.0);
  const DateTime b = LocalClock::Now();
  EXPECT_GE(a.year(), 2024);
  EXPECT_GE(b.SecondsSince(a), 0);
  EXPECT_LT(b.SecondsSince(a), 5);
  EXPECT_EQ(LocalClock::SimulatedElapsedNanoseconds(), 0);
}
