/*
 * Passes animation warnings to the sink or the engine log, with one mutex guarding the sink and
 * the seen keys.
 */
#include "anim/AnimLog.h"

#include "core/Log.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace {
struct LogState {
  std::mutex mutex;
  AnimLog::Sink sink;
  std::unordered_set<std::string> seen;
};

LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void AnimLog::Warn(std::string_view message) {
  LogState& s = State();
  Sink sink;
  {
    // The sink is copied under the lock and called after it, so it may itself call AnimLog without
    // deadlock.
    std::lock_guard<std::mutex> lock(s.mutex);
    sink = s.sink;
  }
  if (sink) {
    sink(message);
    return;
  }
  Log::Warning(std::string(message));
}

bool AnimLog::WarnOnce(std::string_view key, std::string_view message) {
  LogState& s = State();
  {
    // The lock ends before Warn, which takes the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.seen.insert(std::string(key)).second) return false;
  }
  Warn(message);
  return true;
}

void AnimLog::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sink = std::move(sink);
}
