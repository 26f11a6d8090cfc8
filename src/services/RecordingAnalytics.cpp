/*
 * Stores copies of events and user properties in two separate lists, which the query methods
 * search, so the relative order of an event and a property is not kept.
 */
#include "services/RecordingAnalytics.h"

void RecordingAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  _events.push_back({std::string(name), params});
}

void RecordingAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  _properties.push_back({std::string(name), std::string(value)});
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::EventsNamed(std::string_view name) const {
  std::vector<Event> out;
  for (const Event& e : _events) {
    // Matches are copied out, so the result stays valid after Clear.
    if (e.name == name) out.push_back(e);
  }
  return out;
}

std::optional<RecordingAnalytics::Event> RecordingAnalytics::Last() const {
  if (_events.empty()) return std::nullopt;
  return _events.back();
}

std::optional<std::string> RecordingAnalytics::PropertyValue(std::string_view name) const {
  // Searching from the end finds the newest value: after setting "1" and then "2", the result is
  // "2".
  for (auto it = _properties.rbegin(); it != _properties.rend(); ++it) {
    if (it->name == name) return it->value;
  }
  return std::nullopt;
}

void RecordingAnalytics::Clear() {
  _events.clear();
  _properties.clear();
}
