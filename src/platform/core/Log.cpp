/*
 * Formats each accepted message as one line and passes it to stderr, the log file and the sink.
 * One mutex guards these outputs, their settings and the keys used by Once, so lines from
 * different threads don't interleave. The minimum level sits outside it as an atomic, so a dropped
 * message costs no lock.
 */
#include "core/Log.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_set>

namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  Log::Sink sink;
  bool toStderr = true;
  LogLevel stderrMin = LogLevel::Debug;
  std::unordered_set<std::string> onceKeys;
};

LogState& State() {
  // Never destroyed, so logging from static destructors stays safe.
  static LogState* state = new LogState();
  return *state;
}

std::atomic<int> gMinLevel{static_cast<int>(LogLevel::Info)};

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "?";
}

void Log::Write(LogLevel level, const std::string& text) {
  // Emit has already tested the level, but Write is public and can be called directly.
  if (!Enabled(level)) return;
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const std::string line = std::string("[") + LevelName(level) + "] " + text + "\n";
  // This threshold applies to stderr alone; the file and sink below still get the line.
  if (s.toStderr && static_cast<int>(level) >= static_cast<int>(s.stderrMin)) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (s.file) {
    // Flushed per line so a crash or kill keeps everything logged before it.
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fflush(s.file);
  }
  if (s.sink) {
    // Runs with the mutex held, so a sink that calls back into Log would lock the same
    // non-recursive mutex again. The sink gets the bare text, without the level prefix or newline.
    s.sink(level, text);
  }
}

void Log::SetMinLevel(LogLevel level) { gMinLevel.store(static_cast<int>(level)); }

LogLevel Log::MinLevel() { return static_cast<LogLevel>(gMinLevel.load()); }

bool Log::OpenFile(const std::string& dir) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(dir) / "stickrun.log";
  const fs::path old = fs::path(dir) / "stickrun.old.log";
  std::FILE* file = nullptr;
  {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A second OpenFile closes the current log first, so its file is then rotated like one from an
    // earlier run.
    if (s.file) {
      std::fclose(s.file);
      s.file = nullptr;
    }
    std::error_code ec;
    if (fs::exists(path, ec)) {
      fs::rename(path, old, ec);  // best effort: a failed rotation only loses the old log
    }
    // Mode "w" truncates, so if the rename above failed, the old content is overwritten.
    file = std::fopen(path.c_str(), "w");
    s.file = file;
  }
  if (!file) {
    // Must stay outside the block above: Error ends in Write, which takes the same mutex.
    Error("log: cannot open ", path.string(), " for writing; logging to stderr only");
    return false;
  }
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Sink previous = std::move(s.sink);
  s.sink = std::move(sink);
  return previous;
}

void Log::SetStderr(bool enabled) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.toStderr = enabled;
}

void Log::SetStderrMinLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.stderrMin = level;
}

bool Log::StderrEnabled() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.toStderr;
}

void Log::ResetOnce() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.onceKeys.clear();
}

bool Log::FirstTime(const std::string& key) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // insert reports whether the key was new, so test and record are one step under the lock, and
  // just one of several racing threads gets true.
  return s.onceKeys.insert(key).second;
}
