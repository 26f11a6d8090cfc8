#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeroRig.h"

// One animation written as key poses. Between keys every channel follows a smooth
// monotone cubic (no overshoot), written as per-key bezier curves; a key marked `hold` and
// the ends of a once animation ease in and out. A loop's last key is its first pose again,
// added at the duration. Channels that stay at 0 are left out.
class AnimBuilder {
 public:
  AnimBuilder(std::string name, float duration, bool loop);

  AnimBuilder& Key(float time, const Pose& pose);
  AnimBuilder& Event(float time, std::string name);
  // A slot's attachment from `time` on; nullopt hides it.
  AnimBuilder& Show(std::string slot, float time, std::optional<std::string> attachment);

  const std::string& name() const { return _name; }
  // The same motion under another name (the home figures' copies of the hero's moves).
  AnimBuilder& Rename(std::string name) {
    _name = std::move(name);
    return *this;
  }
  nlohmann::ordered_json ToJson() const;

 private:
  struct TimedPose {
    float time = 0.0f;
    Pose pose;
  };
  struct SlotKey {
    std::string slot;
    float time = 0.0f;
    std::optional<std::string> attachment;
  };

  std::vector<TimedPose> Keys() const;

  std::string _name;
  float _duration = 0.0f;
  bool _loop = false;
  std::vector<TimedPose> _keys;
  std::vector<std::pair<float, std::string>> _events;
  std::vector<SlotKey> _slotKeys;
};
