#pragma once
#include <map>
#include <string>
#include <string_view>

using AttributionValues = std::map<std::string, std::string>;

// An attribution receiver: initialised once with the developer key and an app id, started,
// then events with string dictionaries. Fire-and-forget. Main thread only.
class IAttribution {
 public:
  virtual ~IAttribution() = default;
  // The key is a secret: a receiver keeps it to itself and never writes or logs it.
  virtual void Init(const std::string& developerKey, const std::string& appId) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
};
