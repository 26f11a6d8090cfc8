/*
 * Swaps a recording sink into the log on construction and puts the old sink and stderr setting
 * back on destruction. Nested captures must therefore end in reverse order.
 */
#include "core/LogCapture.h"

LogCapture::LogCapture(bool quiet) {
  _previousStderr = Log::StderrEnabled();
  _previousSink = Log::SetSink([this](LogLevel level, const std::string& text) {
    // Runs while the log's own mutex is held, so code holding _mutex must not log.
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.push_back(Line{level, text});
  });
  if (quiet) Log::SetStderr(false);
}

LogCapture::~LogCapture() {
  // SetSink waits for the log's mutex, so no write is still using this object afterwards.
  Log::SetSink(std::move(_previousSink));
  Log::SetStderr(_previousStderr);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _lines;
}

int LogCapture::Count(const std::string& fragment, LogLevel atLeast) const {
  std::lock_guard<std::mutex> lock(_mutex);
  int count = 0;
  for (const Line& line : _lines) {
    if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(_mutex);
  _lines.clear();
}
