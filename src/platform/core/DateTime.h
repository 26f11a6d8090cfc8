#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek : std::uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day to the second, with no time zone (a local wall-clock reading).
// Proleptic Gregorian calendar, years 0001 to 9999; arithmetic that would leave that range stops
// at its ends, so every value formats to a text that Parse reads back.
//
// The one text form is "YYYY-MM-DDTHH:MM:SS" (e.g. "2024-02-29T23:59:05"); saved dates use it.
class DateTime {
 public:
  // 0001-01-01T00:00:00.
  DateTime() = default;

  // nullopt for an impossible date or time (month 13, Feb 30, hour 24, year 0, ...).
  static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads exactly "YYYY-MM-DDTHH:MM:SS": nothing before or after, every field its full width,
  // the date and time possible. nullopt otherwise (empty text included).
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  static DateTime Min();  // 0001-01-01T00:00:00
  static DateTime Max();  // 9999-12-31T23:59:59
  // Seconds since 1970-01-01T00:00:00 of the same (zone-less) calendar; clamped to [Min, Max].
  static DateTime FromSecondsSinceEpoch(std::int64_t seconds);
  std::int64_t secondsSinceEpoch() const { return _seconds; }

  int year() const;
  int month() const;  // 1..12
  int day() const;    // 1..31
  int hour() const { return static_cast<int>(SecondOfDay() / 3600); }
  int minute() const { return static_cast<int>(SecondOfDay() / 60 % 60); }
  int second() const { return static_cast<int>(SecondOfDay() % 60); }
  DayOfWeek dayOfWeek() const;
  // The same day at 00:00:00.
  DateTime date() const;

  DateTime AddSeconds(std::int64_t seconds) const;
  DateTime AddMinutes(std::int64_t minutes) const { return AddSeconds(Scale(minutes, 60)); }
  DateTime AddHours(std::int64_t hours) const { return AddSeconds(Scale(hours, 3600)); }
  DateTime AddDays(std::int64_t days) const { return AddSeconds(Scale(days, 86400)); }

  // this - earlier, in seconds (negative when earlier is later).
  std::int64_t SecondsSince(const DateTime& earlier) const { return _seconds - earlier._seconds; }
  // Whole days of the span this - earlier, truncated toward zero (23:59:59 apart is 0 days).
  std::int64_t WholeDaysSince(const DateTime& earlier) const { return SecondsSince(earlier) / 86400; }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

  auto operator<=>(const DateTime&) const = default;
  bool operator==(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t seconds) : _seconds(seconds) {}
  std::int64_t SecondOfDay() const;
  std::int64_t DayNumber() const;  // days since 1970-01-01, floor
  static std::int64_t Scale(std::int64_t count, std::int64_t unit);

  // Seconds since 1970-01-01T00:00:00; default is Min().
  std::int64_t _seconds = -62135596800;
};
