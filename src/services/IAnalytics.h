#pragma once
#include <string_view>
#include <vector>

#include "services/AnalyticsParam.h"

using AnalyticsParams = std::vector<AnalyticsParam>;

// An analytics receiver: named events with their parameters in order, and user properties.
// Calls are fire-and-forget: nothing in the game depends on their outcome. Main thread only.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};
