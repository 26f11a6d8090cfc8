/*
 * Checks DateTime against fixed examples, random instants and a separately counted calendar. Many
 * tests turn a text into a value with At, so they rest on Parse, which has its own tests for good
 * and bad texts. Results are compared as values or through ToString, and FromFields offers a
 * second route to the same instant. The tests share no state, and the random one seeds its own
 * source with a constant, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "core/RandomSource.h"

namespace {

// A text that does not parse is recorded as a failure, and the default DateTime stands in for it,
// so the calling test continues without reading an empty optional.
DateTime At(const char* text) {
  const std::optional<DateTime> value = DateTime::Parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(DateTime());
}

}  // namespace

TEST(DateTime, ParsesGoodTexts) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;
  };
  const Case cases[] = {
      {"2024-02-29T23:59:59", 2024, 2, 29, 23, 59, 59},  // leap day
      {"2000-02-29T12:00:00", 2000, 2, 29, 12, 0, 0},    // divisible by 400: leap
      {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0},         {"9999-12-31T23:59:59", 9999, 12, 31, 23, 59, 59},
      {"1969-12-31T23:59:59", 1969, 12, 31, 23, 59, 59}, {"2023-04-30T07:08:09", 2023, 4, 30, 7, 8, 9},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> value = DateTime::Parse(c.text);
    // Must be an ASSERT, since the lines below dereference value.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(value->year(), c.year) << c.text;
    EXPECT_EQ(value->month(), c.month) << c.text;
    EXPECT_EQ(value->day(), c.day) << c.text;
    EXPECT_EQ(value->hour(), c.hour) << c.text;
    EXPECT_EQ(value->minute(), c.minute) << c.text;
    EXPECT_EQ(value->second(), c.second) << c.text;
    // Formatting has to restore the zero padding, so that year 1 comes back as "0001".
    EXPECT_EQ(value->ToString(), c.text);
  }
}

TEST(DateTime, RejectsMalformedOrImpossibleTexts) {
  // Held as std::string so that the entry with an embedded NUL keeps all 19 characters, the length
  // of a good text; as a C string it would end after 18.
  const std::string bad[] = {
      "",
      "2023-02-29T00:00:00",  // not a leap year
      "1900-02-29T00:00:00",  // century, not a leap year
      "2024-02-30T00:00:00",
      "2024-04-31T00:00:00",
      "2024-13-01T00:00:00",
      "2024-00-10T00:00:00",
      "2024-01-00T00:00:00",
      "0000-01-01T00:00:00",
      "2024-01-01T24:00:00",
      "2024-01-01T23:60:00",
      "2024-01-01T23:59:60",
      "2024-01-01T00:00:00Z",  // trailing junk
      "2024-01-01T00:00:00 ",
      " 2024-01-01T00:00:00",
      "2024-01-01T00:00",
      "2024-1-01T00:00:00",
      "2024/01/01T00:00:00",
      "2024-01-01 00:00:00",
      "+024-01-01T00:00:00",
      "2024-01-01T00:00:0x",
      "2024-01-01T-1:00:00",
      std::string("2024-01-01T00:00:0\0", 19),
      "1/2/2024 10:00:00 AM",  // a culture-style date text
  };
  for (const std::string& text : bad) {
    // The quotes make a leading or trailing space visible in the failure message.
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << "'" << text << "'";
  }
  // The field route must apply the same calendar rules as parsing; 10000 is one above the last
  // year.
  EXPECT_FALSE(DateTime::FromFields(2024, 2, 30).has_value());
  EXPECT_FALSE(DateTime::FromFields(10000, 1, 1).has_value());
}

TEST(DateTime, FormatParseRoundTripOverTheWholeRange) {
  RandomSource rng(2024);
  const std::int64_t lo = DateTime::Min().secondsSinceEpoch();
  const std::int64_t hi = DateTime::Max().secondsSinceEpoch();
  for (int i = 0; i < 5000; ++i) {
    // The calendar spans about 3.2e11 seconds, more than 32 bits can hold, so two draws are joined
    // into one 64-bit number.
    const std::uint64_t r = (static_cast<std::uint64_t>(rng.NextU32()) << 32) | rng.NextU32();
    // The + 1 makes hi reachable: a remainder of 0 gives lo and the largest remainder gives hi.
    // The modulo is done unsigned so that it cannot turn negative.
    const std::int64_t s = lo + static_cast<std::int64_t>(r % static_cast<std::uint64_t>(hi - lo + 1));
    const DateTime t = DateTime::FromSecondsSinceEpoch(s);
    const std::optional<DateTime> back = DateTime::Parse(t.ToString());
    ASSERT_TRUE(back.has_value()) << t.ToString();
    EXPECT_EQ(*back, t) << t.ToString();
    const std::optional<DateTime> fields = DateTime::FromFields(t.year(), t.month(), t.day(), t.hour(), t.minute(),
                                                                t.second());
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(*fields, t);
  }
}

// Walks the calendar one day at a time with a naive field counter and checks AddDays and the
// day of the week against it over four centuries and both sides of 1970.
TEST(DateTime, AddDaysMatchesANaiveCalendarWalk) {
  // These counters mirror t and advance without DateTime's arithmetic; they borrow only
  // DaysInMonth from it.
  int year = 1800;
  int month = 1;
  int day = 1;
  DateTime t = At("1800-01-01T06:30:00");
  // The weekday is counted modulo 7, so the walk depends on DayOfWeek running from 0 to 6 in week
  // order.
  int weekday = static_cast<int>(DayOfWeek::Wednesday);  // 1800-01-01
  // The range takes in 1800, 1900, 2100 and 2200, which are not leap years, and 2000, which is.
  while (year < 2201) {
    ASSERT_EQ(t.year(), year);
    ASSERT_EQ(t.month(), month);
    ASSERT_EQ(t.day(), day);
    // Adding days must leave the time of day alone.
    ASSERT_EQ(t.hour(), 6);
    ASSERT_EQ(static_cast<int>(t.dayOfWeek()), weekday) << t.ToString();
    // After 28 February 1900 the counter reaches 29, which is more than 28, so the date becomes 1
    // March.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    weekday = (weekday + 1) % 7;
    t = t.AddDays(1);
  }
}

TEST(DateTime, ArithmeticOverMonthYearAndLeapEnds) {
  struct Case {
    const char* from;
    std::int64_t seconds;
    const char* to;
  };
  const Case cases[] = {
      {"2024-02-28T10:00:00", 86400, "2024-02-29T10:00:00"},
      {"2023-02-28T10:00:00", 86400, "2023-03-01T10:00:00"},
      {"2100-02-28T00:00:00", 86400, "2100-03-01T00:00:00"},
      {"2024-03-01T00:00:00", -86400, "2024-02-29T00:00:00"},
      {"2024-12-31T23:59:59", 1, "2025-01-01T00:00:00"},
      {"2025-01-01T00:00:00", -1, "2024-12-31T23:59:59"},
      {"1970-01-01T00:00:00", -1, "1969-12-31T23:59:59"},
      {"2024-01-31T22:00:00", 3 * 3600, "2024-02-01T01:00:00"},
      {"2024-01-01T00:00:00", 366 * 86400, "2025-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    // Every row is used in both directions: adding the seconds must give the second text, and
    // subtracting the two times must give the seconds back.
    EXPECT_EQ(At(c.from).AddSeconds(c.seconds).ToString(), c.to) << c.from << " + " << c.seconds;
    EXPECT_EQ(At(c.to).SecondsSince(At(c.from)), c.seconds);
  }
  EXPECT_EQ(At("2024-01-31T22:00:00").AddHours(3), At("2024-02-01T01:00:00"));
  EXPECT_EQ(At("2024-01-31T22:00:00").AddMinutes(-1), At("2024-01-31T21:59:00"));
  // 2025 has no 29 February, so 365 days lead to the 28th; 1 March would take 366.
  EXPECT_EQ(At("2024-02-29T12:00:00").AddDays(365), At("2025-02-28T12:00:00"));
}

TEST(DateTime, ArithmeticStopsAtTheCalendarEnds) {
  EXPECT_EQ(DateTime::Max().AddSeconds(1), DateTime::Max());
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  // This many days cannot be converted to seconds in 64 bits, so the result must stop at the end
  // of the calendar and not wrap round.
  EXPECT_EQ(At("2024-01-01T00:00:00").AddDays(INT64_MAX), DateTime::Max());
  EXPECT_EQ(At("2024-01-01T00:00:00").AddSeconds(INT64_MIN), DateTime::Min());
  EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
}

TEST(DateTime, WholeDaysTruncateTowardZero) {
  const DateTime base = At("2024-03-10T12:00:00");
  EXPECT_EQ(At("2024-03-11T11:59:59").WholeDaysSince(base), 0);
  EXPECT_EQ(At("2024-03-11T12:00:00").WholeDaysSince(base), 1);
  // The gap is -86399 s. Rounding down would give -1 day, truncation gives 0.
  EXPECT_EQ(At("2024-03-09T12:00:01").WholeDaysSince(base), 0);
  EXPECT_EQ(At("2024-03-09T12:00:00").WholeDaysSince(base), -1);
  // The leap day of 2024 was before the base date, hence 365 and not 366.
  EXPECT_EQ(At("2025-03-10T12:00:00").WholeDaysSince(base), 365);
}

TEST(DateTime, DatePartAndDayOfWeek) {
  EXPECT_EQ(At("2024-05-06T13:14:15").date(), At("2024-05-06T00:00:00"));
  // This is -3600 s from the epoch. Division that truncates would put it on day 0, 1 January 1970,
  // so the day has to be rounded down to -1.
  EXPECT_EQ(At("1969-12-31T23:00:00").date(), At("1969-12-31T00:00:00"));  // before the epoch
  EXPECT_EQ(At("2024-01-01T12:00:00").dayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(At("1970-01-01T00:00:00").dayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(At("1969-12-31T23:59:59").dayOfWeek(), DayOfWeek::Wednesday);
  EXPECT_EQ(At("0001-01-01T00:00:00").dayOfWeek(), DayOfWeek::Monday);
}

TEST(DateTime, ComparesChronologically) {
  // The earlier date has the later time of day, so the date must decide first.
  EXPECT_LT(At("2023-12-31T23:59:59"), At("2024-01-01T00:00:00"));
  EXPECT_GT(At("2024-01-01T00:00:01"), At("2024-01-01T00:00:00"));
  EXPECT_EQ(At("2024-01-01T00:00:00"), At("2024-01-01T00:00:00"));
  EXPECT_NE(At("2024-01-01T00:00:00"), At("2024-01-02T00:00:00"));
}
