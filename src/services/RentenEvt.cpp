/*
 * Reads all three saved values before writing any of them, so the branches judge the state the
 * previous run left, then sends two analytics properties.
 */
#include "services/RentenEvt.h"

#include <algorithm>
#include <string>

#include "core/LocalClock.h"
#include "vocab/SaveKeys.h"
#include "services/Analytics.h"

REGISTER_COMPONENT(RentenEvt);

void RentenEvt::Start() {
  std::optional<DateTime> first = SaveKeys::FirstLaunch().Get();
  const std::optional<DateTime> last = SaveKeys::LastPlayDay().Get();
  int count = SaveKeys::PlayDaysCounted().Get();
  const DateTime now = LocalClock::Now();
  if (!first) {
    first = now;
    SaveKeys::FirstLaunch().Set(now);
  }
  if (!last) {
    SaveKeys::LastPlayDay().Set(now);
    count = 1;
    SaveKeys::PlayDaysCounted().Set(count);
    Analytics::SetUserProperty("days_played", "1");
  } else if (now.WholeDaysSince(*last) >= 1) {
    // A negative stored count restarts at 1. Missed days add nothing: a count of 4 becomes 5 after
    // one whole day or after three.
    count = count < 0 ? 1 : count + 1;
    SaveKeys::PlayDaysCounted().Set(count);
    SaveKeys::LastPlayDay().Set(now);
    Analytics::SetUserProperty("days_played", std::to_string(count));
  }
  // A clock set back before the first launch counts as day 0.
  const long long days = std::max<long long>(0, now.WholeDaysSince(*first));
  Analytics::SetUserProperty("retent_type", std::to_string(days));
}
