#pragma once
#include <cstdio>
#include <string>

#include "services/IAnalytics.h"

// Analytics written as JSON lines to "analytics.jsonl" in the data folder, appended to across
// runs. One line per call, flushed at once, so a crash loses at most the line being written:
//   {"time":"2024-05-01T10:00:00","frame":120,"event":"level_start","params":{"level":"3"}}
//   {"time":"2024-05-01T10:00:00","frame":0,"user_property":"days_played","value":"1"}
// "time" is the local clock, "frame" the engine's frame count; "params" keeps the call's order
// (an empty object when there are none). Text values are JSON strings, Number values numbers.
// A file that cannot be opened is logged once and the calls are dropped. Main thread only.
class JsonLinesAnalytics final : public IAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit JsonLinesAnalytics(const std::string& dataFolder);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  bool isOpen() const { return _file != nullptr; }
  const std::string& path() const { return _path; }

  void LogEvent(std::string_view name, const AnalyticsParams& params) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  void WriteLine(const std::string& line);

  std::string _path;
  std::FILE* _file = nullptr;
  bool _writeFailed = false;
};
