#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/IAnalytics.h"

// A test double that records every call in order.
class RecordingAnalytics final : public IAnalytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
  };
  struct Property {
    std::string name;
    std::string value;
  };

  void LogEvent(std::string_view name, const AnalyticsParams& params) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  const std::vector<Event>& events() const { return _events; }
  const std::vector<Property>& properties() const { return _properties; }

  // The events with this name, in order.
  std::vector<Event> EventsNamed(std::string_view name) const;
  // The latest event, or nullopt when none was logged.
  std::optional<Event> Last() const;
  // The latest value set for the user property, or nullopt.
  std::optional<std::string> PropertyValue(std::string_view name) const;
  void Clear();

 private:
  std::vector<Event> _events;
  std::vector<Property> _properties;
};
