#pragma once
#include <string_view>

#include "services/IAnalytics.h"

// The game's access point to the analytics receiver, and the events it logs with their fixed
// names and parameters. The receiver is not owned and may be absent: every call here skips
// quietly when none is set. Main thread only.
class Analytics {
 public:
  Analytics() = delete;

  // The current receiver, or nullptr.
  static IAnalytics* Instance();
  // Sets the receiver (not owned; must outlive its use); nullptr removes it.
  static void SetInstance(IAnalytics* receiver);

  // Sets a receiver for a scope and restores the previous one (tests, tools).
  class Scoped {
   public:
    explicit Scoped(IAnalytics* receiver) : _previous(Instance()) { SetInstance(receiver); }
    ~Scoped() { SetInstance(_previous); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    IAnalytics* _previous = nullptr;
  };

  static void LogEvent(std::string_view name, const AnalyticsParams& params = {});
  static void SetUserProperty(std::string_view name, std::string_view value);

  // "level_start" with "level" (a direct level load).
  static void LogLevelStart(int level);
  // "level_start" with "level", "current_gold" (the next-level load).
  static void LogLevelStart(int level, int currentGold);
  // "level_complete" with "level" (the new level index) and "timeplayed" (seconds, as text).
  static void LogLevelComplete(int level, double secondsPlayed);
  // "level_failed" with "level", "failcount".
  static void LogLevelFailed(int level, int failCount);
  // "earn_virtual_currency" with "virtual_currency_name" ("coin" or "skin"), "value" and
  // "source" ("end_game", "daily_reward", "best_prize", "reward_home").
  static void LogEarnVirtualCurrency(std::string_view currencyName, int value, std::string_view source);
};
