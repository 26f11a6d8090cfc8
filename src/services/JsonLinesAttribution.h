#pragma once
#include <cstdio>
#include <string>

#include "services/IAttribution.h"

// Attribution events written as JSON lines to "attribution.jsonl" in the data folder (beside
// "analytics.jsonl"), appended to across runs and flushed at every line:
//   {"time":"2026-01-05T10:00:01","frame":61,"start":true,"app_id":"","developer_key_set":true}
//   {"time":"2026-01-05T10:00:05","frame":300,"event":"af_inters_call_show","values":{}}
// The developer key is never written; only whether one was given. Events sent before Start
// are written all the same. A file that cannot be opened is logged once and calls are dropped.
class JsonLinesAttribution final : public IAttribution {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  explicit JsonLinesAttribution(const std::string& dataFolder);
  ~JsonLinesAttribution() override;
  JsonLinesAttribution(const JsonLinesAttribution&) = delete;
  JsonLinesAttribution& operator=(const JsonLinesAttribution&) = delete;

  bool isOpen() const { return _file != nullptr; }
  const std::string& path() const { return _path; }

  void Init(const std::string& developerKey, const std::string& appId) override;
  void Start() override;
  void SendEvent(std::string_view name, const AttributionValues& values) override;

 private:
  void WriteLine(const std::string& line);

  std::string _path;
  std::FILE* _file = nullptr;
  bool _writeFailed = false;
  bool _keySet = false;
  std::string _appId;
};
