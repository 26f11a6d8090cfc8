#pragma once
#include <functional>
#include <string>
#include <string_view>

// The one place where the animation runtime reports bad data and misuse (to the engine Log
// unless a sink is set).
// Messages name where they came from ("hero.json: animations.Run: ...").
// WarnOnce reports a given key only the first time in the process, so a missing
// animation name asked for every frame is logged once.
class AnimLog {
 public:
  using Sink = std::function<void(std::string_view message)>;

  static void Warn(std::string_view message);
  // Returns true when the message was written (first time for this key).
  static bool WarnOnce(std::string_view key, std::string_view message);
  // Replaces where messages go (tests capture them); an empty sink restores the default.
  static void SetSink(Sink sink);
};
