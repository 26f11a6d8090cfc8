#pragma once
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine's log. Every line goes to stderr, to "stickrun.log" in the data folder once
// OpenFile() succeeded, and to the sink if one is set. A line is "[Level] text".
//
// Messages are plain text; the variadic forms concatenate their parts with operator<<, so
// Log::Warning("scene ", name, ": missing field ", field) needs no format string.
// Lines below the minimum level (default Info) are dropped everywhere, sink included.
// Safe to call from any thread; a sink must not log itself.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... Parts>
  static void Debug(const Parts&... parts) {
    Emit(LogLevel::Debug, parts...);
  }
  template <class... Parts>
  static void Info(const Parts&... parts) {
    Emit(LogLevel::Info, parts...);
  }
  template <class... Parts>
  static void Warning(const Parts&... parts) {
    Emit(LogLevel::Warning, parts...);
  }
  template <class... Parts>
  static void Error(const Parts&... parts) {
    Emit(LogLevel::Error, parts...);
  }

  // Logs the message only the first time this key is seen in the process (or since ResetOnce).
  // Returns true when the line was written (or dropped for its level), false when the key was
  // already used. Meant for bad data met every frame, e.g. "missing animation <name>".
  template <class... Parts>
  static bool Once(const std::string& key, LogLevel level, const Parts&... parts) {
    if (!FirstTime(key)) return false;
    Emit(level, parts...);
    return true;
  }

  static void Write(LogLevel level, const std::string& text);

  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();
  static bool Enabled(LogLevel level) { return level >= MinLevel(); }

  // Starts writing "stickrun.log" in dir; a log left by the previous run is kept as
  // "stickrun.old.log". Returns false (and keeps logging to stderr) if the file can't be opened.
  static bool OpenFile(const std::string& dir);
  static void CloseFile();

  // Receives every line that passes the minimum level; an empty function removes the sink.
  // Returns the previous sink so a caller can restore it.
  static Sink SetSink(Sink sink);
  // Turns the copy to stderr on or off (tests that capture lines keep stderr quiet).
  static void SetStderr(bool enabled);
  static bool StderrEnabled();
  // Lines below this level go to the file and sink but not to stderr (headless runs: Warning).
  static void SetStderrMinLevel(LogLevel level);
  // Forgets the keys used by Once (tests).
  static void ResetOnce();

  static const char* LevelName(LogLevel level);

  template <class... Parts>
  static std::string Concat(const Parts&... parts) {
    if constexpr (sizeof...(Parts) == 1 && (std::is_convertible_v<Parts, std::string> && ...)) {
      return std::string(parts...);
    } else {
      std::ostringstream out;
      (out << ... << parts);
      return out.str();
    }
  }

 private:
  template <class... Parts>
  static void Emit(LogLevel level, const Parts&... parts) {
    if (!Enabled(level)) return;
    Write(level, Concat(parts...));
  }
  static bool FirstTime(const std::string& key);
};
