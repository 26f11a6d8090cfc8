/*
 * Forwards events and user properties to the single receiver held in a file-level pointer, which
 * is null until SetInstance is given one. The level and currency helpers build their parameter
 * lists and go through LogEvent, so its null test covers them too.
 */
#include "services/Analytics.h"

namespace {
IAnalytics* gReceiver = nullptr;
}  // namespace

IAnalytics* Analytics::Instance() { return gReceiver; }
void Analytics::SetInstance(IAnalytics* receiver) { gReceiver = receiver; }

void Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  if (gReceiver) gReceiver->LogEvent(name, params);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (gReceiver) gReceiver->SetUserProperty(name, value);
}

void Analytics::LogLevelStart(int level) { LogEvent("level_start", {{"level", level}}); }

void Analytics::LogLevelStart(int level, int currentGold) {
  LogEvent("level_start", {{"level", level}, {"current_gold", currentGold}});
}

void Analytics::LogLevelComplete(int level, double secondsPlayed) {
  // Decimal is needed because AnalyticsParam deletes its plain double constructor; 12.5 seconds
  // goes out as the text "12.5".
  LogEvent("level_complete", {{"level", level}, AnalyticsParam::Decimal("timeplayed", secondsPlayed)});
}

void Analytics::LogLevelFailed(int level, int failCount) {
  LogEvent("level_failed", {{"level", level}, {"failcount", failCount}});
}

void Analytics::LogEarnVirtualCurrency(std::string_view currencyName, int value, std::string_view source) {
  LogEvent("earn_virtual_currency", {{"virtual_currency_name", currencyName}, {"value", value}, {"source", source}});
}
