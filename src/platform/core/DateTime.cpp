/*
 * Converts between calendar fields, the fixed text form and a single count of seconds since 1970,
 * which is all a DateTime stores. Parse reads the digits and leaves range checks to FromFields,
 * which turns the date into a day number and adds the time of day. Going back, DayNumber and
 * SecondOfDay split the count and CivilFromDays recovers year, month and day. Arithmetic relies on
 * the stored count lying between kMinSeconds and kMaxSeconds.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMinSeconds = -62135596800;  // 0001-01-01T00:00:00
constexpr std::int64_t kMaxSeconds = 253402300799;  // 9999-12-31T23:59:59

struct Civil {
  std::int64_t year = 1970;
  int month = 1;
  int day = 1;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so a leap day falls at the end of its year and shifts no later
  // month. 1970-01-01 becomes year 1969, month index 10: era 4, yoe 369, doy 306, doe 135080, and
  // 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = m > 2 ? m - 3 : m + 9;
  // (153 * mp + 2) / 5 gives the days before a month counted from March: 0 for March, 31 for
  // April, 61 for May.
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to get the floor; doe then
  // stays within 0..146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. Day 1460 is the leap day that ends
  // year 3: (1460 - 1) / 365 = 3, where a plain 1460 / 365 would give 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so they get the year added back.
  return Civil{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Reads width decimal digits at text[pos]; -1 if any is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t width) {
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Overwrites the last width characters of out, so the caller must append that many first. Leading
// zeros come out by themselves (7 at width 2 gives "07"), and digits beyond width are dropped.
void PutDigits(std::string& out, int value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[out.size() - static_cast<std::size_t>(width) + static_cast<std::size_t>(i)] = static_cast<char>('0' +
                                                                                                        value % 10);
    value /= 10;
  }
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999) return std::nullopt;
  if (month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19) return std::nullopt;
  // The length check above makes these fixed positions, and those passed to Digits, valid to read.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 5, 2);
  const int day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2);
  const int minute = Digits(text, 14, 2);
  const int second = Digits(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  return FromFields(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
  const Civil c = CivilFromDays(DayNumber());
  const std::int64_t sod = SecondOfDay();
  std::string out;
  out.reserve(19);
  out.append(4, '0');
  PutDigits(out, static_cast<int>(c.year), 4);
  out.push_back('-');
  out.append(2, '0');
  PutDigits(out, c.month, 2);
  out.push_back('-');
  out.append(2, '0');
  PutDigits(out, c.day, 2);
  out.push_back('T');
  out.append(2, '0');
  PutDigits(out, static_cast<int>(sod / 3600), 2);
  out.push_back(':');
  out.append(2, '0');
  PutDigits(out, static_cast<int>(sod / 60 % 60), 2);
  out.push_back(':');
  out.append(2, '0');
  PutDigits(out, static_cast<int>(sod % 60), 2);
  return out;
}

DateTime DateTime::Min() { return DateTime(kMinSeconds); }
DateTime DateTime::Max() { return DateTime(kMaxSeconds); }

DateTime DateTime::FromSecondsSinceEpoch(std::int64_t seconds) {
  return DateTime(std::clamp(seconds, kMinSeconds, kMaxSeconds));
}

std::int64_t DateTime::DayNumber() const {
  const std::int64_t q = _seconds / kSecondsPerDay;
  // Floors instead of truncating: for -1 second q is 0 with remainder -1, so the day is -1 and
  // SecondOfDay gives 86399, not a negative time.
  return (_seconds % kSecondsPerDay < 0) ? q - 1 : q;
}

std::int64_t DateTime::SecondOfDay() const { return _seconds - DayNumber() * kSecondsPerDay; }

int DateTime::year() const { return static_cast<int>(CivilFromDays(DayNumber()).year); }
int DateTime::month() const { return CivilFromDays(DayNumber()).month; }
int DateTime::day() const { return CivilFromDays(DayNumber()).day; }

DayOfWeek DateTime::dayOfWeek() const {
  // 1970-01-01 was a Thursday (4).
  const std::int64_t z = DayNumber();
  // Two forms keep the remainder non-negative. Day -4 gives 0 (Sunday); day -5 takes the second
  // form, 0 + 6 = 6 (Saturday).
  const std::int64_t w = z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6;
  return static_cast<DayOfWeek>(w);
}

DateTime DateTime::date() const { return DateTime(DayNumber() * kSecondsPerDay); }

std::int64_t DateTime::Scale(std::int64_t count, std::int64_t unit) {
  // Any span beyond the whole calendar saturates the same way, so clamp before multiplying.
  constexpr std::int64_t kSpan = kMaxSeconds - kMinSeconds + 1;
  // The extra 1 makes limit * unit larger than the whole span, so a clamped count still drives
  // AddSeconds to Min or Max. The product stays far below 64-bit overflow.
  const std::int64_t limit = kSpan / unit + 1;
  return std::clamp(count, -limit, limit) * unit;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  // Compares with the room left rather than the sum, which could overflow for a huge argument.
  if (seconds > 0 && seconds > kMaxSeconds - _seconds) return Max();
  if (seconds < 0 && seconds < kMinSeconds - _seconds) return Min();
  return DateTime(_seconds + seconds);
}
