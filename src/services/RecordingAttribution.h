/*
 * Keeps what an attribution receiver was told, in memory, for later inspection. Init and Start go
 * into one list of calls and event names into another, so the order between the two lists is not
 * recorded.
 */
#pragma once
#include <string>
#include <vector>

#include "services/IAttribution.h"

// A test double that records every call in order.
class RecordingAttribution final : public IAttribution {
 public:
  void Init(const std::string& developerKey, const std::string& appId) override {
    // A second Init overwrites the key and app id but adds another "init" entry.
    _developerKey = developerKey;
    _appId = appId;
    _calls.push_back("init");
  }
  void Start() override { _calls.push_back("start"); }
  void SendEvent(std::string_view name, const AttributionValues& values) override {
    _events.emplace_back(name);
    // The values themselves are not stored; one event with a non-empty dictionary sets this flag,
    // and later empty ones leave it set.
    if (!values.empty()) _nonEmpty = true;
  }

  // Event names in order.
  const std::vector<std::string>& events() const { return _events; }
  // "init", "start" in the order they came.
  const std::vector<std::string>& calls() const { return _calls; }
  bool anyNonEmptyValues() const { return _nonEmpty; }
  const std::string& developerKey() const { return _developerKey; }
  const std::string& appId() const { return _appId; }
  void Clear() { _events.clear(); }

 private:
  std::vector<std::string> _events;
  std::vector<std::string> _calls;
  std::string _developerKey;
  std::string _appId;
  bool _nonEmpty = false;
};
