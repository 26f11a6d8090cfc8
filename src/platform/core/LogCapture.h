#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "core/Log.h"

// Collects log lines while it lives (tests). Installs itself as the log sink and, unless asked
// otherwise, silences stderr; the destructor restores the previous sink and stderr setting.
// Captures nest: an inner capture hides lines from the outer one while it lives.
class LogCapture {
 public:
  struct Line {
    LogLevel level = LogLevel::Info;
    std::string text;
  };

  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // Number of captured lines whose text contains fragment (any level when atLeast is Debug).
  int Count(const std::string& fragment, LogLevel atLeast = LogLevel::Debug) const;
  bool Contains(const std::string& fragment, LogLevel atLeast = LogLevel::Debug) const {
    return Count(fragment, atLeast) > 0;
  }
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Line> _lines;
  Log::Sink _previousSink;
  bool _previousStderr = true;
};
