/*
 * Supplies the current local time either from the system or from a start time plus a nanosecond
 * counter. UseSimulated and UseReal switch the shared state, Advance moves the counter, and Now
 * and RunningSeconds read whichever source is active.
 */
#include "core/LocalClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "core/Log.h"

namespace {

struct ClockState {
  bool simulated = false;
  DateTime start;
  std::int64_t elapsedNs = 0;
};

ClockState gClock;

constexpr std::int64_t kNsPerSecond = 1000000000;

DateTime RealNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    Log::Once("LocalClock.localtime", LogLevel::Error, "clock: local time unavailable; using UTC");
    return DateTime::FromSecondsSinceEpoch(static_cast<std::int64_t>(now));
  }
  // tm_sec may read 60 during a leap second; the calendar here has none.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // std::tm counts years from 1900 and months from 0, hence the offsets. FromFields may refuse the
  // fields, in which case the raw epoch seconds are used.
  const std::optional<DateTime> value = DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                             local.tm_hour, local.tm_min, second);
  if (!value) {
    Log::Once("LocalClock.range", LogLevel::Error, "clock: system date out of range; using UTC");
    return DateTime::FromSecondsSinceEpoch(static_cast<std::int64_t>(now));
  }
  return *value;
}

}  // namespace

DateTime LocalClock::Now() {
  if (!gClock.simulated) return RealNow();
  // Division drops the unfinished second, but the counter keeps it: three advances of 0.4 s read
  // as start + 1 s, with 0.2 s carried on.
  return gClock.start.AddSeconds(gClock.elapsedNs / kNsPerSecond);
}

void LocalClock::UseSimulated(DateTime start) {
  gClock.simulated = true;
  gClock.start = start;
  // Restarting simulation also sends RunningSeconds back to 0, so a span must not be measured
  // across this call.
  gClock.elapsedNs = 0;
}

void LocalClock::UseReal() {
  gClock.simulated = false;
  gClock.elapsedNs = 0;
}

bool LocalClock::IsSimulated() { return gClock.simulated; }

void LocalClock::Advance(double seconds) {
  if (!gClock.simulated) return;
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Log::Once("LocalClock.advance", LogLevel::Warning, "clock: ignored an advance of ", seconds, " s");
    return;
  }
  // Far beyond the calendar's span; keeps the nanosecond count from overflowing.
  constexpr double kMaxStep = 1.0e9;
  const std::int64_t step = std::llround(std::min(seconds, kMaxStep) * 1.0e9);
  constexpr std::int64_t kMaxElapsed = INT64_MAX / 2;
  // Compares before adding, so the sum can't overflow. A step is at most 1e18, well under
  // kMaxElapsed (about 4.6e18), so the subtraction stays positive; the counter then sticks at the
  // maximum.
  gClock.elapsedNs = gClock.elapsedNs > kMaxElapsed - step ? kMaxElapsed : gClock.elapsedNs + step;
}

double LocalClock::RunningSeconds() {
  if (gClock.simulated) return static_cast<double>(gClock.elapsedNs) / 1.0e9;
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

std::int64_t LocalClock::SimulatedElapsedNanoseconds() { return gClock.simulated ? gClock.elapsedNs : 0; }
