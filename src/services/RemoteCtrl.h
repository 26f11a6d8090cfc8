#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game's side of remote configuration: the activated values and the static list of
// listeners called, in the order they registered, after values are activated. Listeners read
// the keys they need themselves. Until a fetch activates values, reads give nothing and each
// reader keeps its built-in value.
class RemoteCtrl {
 public:
  RemoteCtrl() = delete;
  // Listeners append themselves; the list lives for the whole run.
  static std::vector<std::function<void()>>& EvtUpdateConfig();
  // Replaces the activated values and calls every listener (skipping empty entries).
  static void Activate(std::map<std::string, std::string> values);
  // The activated value of a key as a 64-bit integer; nothing when absent or not a number.
  static std::optional<std::int64_t> GetInt(const std::string& key);
  static std::optional<bool> GetBool(const std::string& key);
  // Forgets values and listeners (tests).
  static void Reset();
};
