#pragma once
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// One animation written as bone and slot keys, for skeletons without the hero's rig. Bone
// and slot names get `prefix` put in front ("pig/" + "tail"). Hand-written keys ease in and
// out of each key; Wave keys follow a smooth sine. A loop's keys should end where they
// start (Wave does so when the duration holds a whole number of cycles).
class Motion {
 public:
  enum class Channel { Rotate, MoveX, MoveY, ScaleX, ScaleY };

  Motion(std::string name, float duration, std::string prefix = "");

  const std::string& name() const { return _name; }
  float duration() const { return _duration; }

  // Keys of (time, value): degrees for rotation, world units for moves, factors for scale.
  Motion& Keys(const std::string& bone, Channel channel, const std::vector<std::pair<float, float>>& keys);
  Motion& Rotate(const std::string& bone, const std::vector<std::pair<float, float>>& keys) {
    return Keys(bone, Channel::Rotate, keys);
  }
  // value(t) = offset + amplitude * sin(2 pi (cycles * t / duration + phase)).
  Motion& Wave(const std::string& bone, Channel channel, float amplitude, int cycles, float phase = 0.0f,
               float offset = 0.0f);
  // A blink: the bone's height folds to 10% around `time` (0.12 s in all).
  Motion& Blink(const std::string& bone, float time);
  // Slot colour keys ("#RRGGBBAA").
  Motion& Color(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys);

  nlohmann::ordered_json ToJson() const;

 private:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float slope = 0.0f;   // value per second at the key, for a smooth curve to the next key
    bool smooth = false;  // the curve uses the slopes; otherwise it eases in and out
  };
  using Track = std::vector<Key>;

  Track& TrackOf(const std::string& bone, Channel channel);
  float DefaultOf(Channel channel) const;

  std::string _name;
  float _duration = 0.0f;
  std::string _prefix;
  std::vector<std::string> _boneOrder;
  std::map<std::string, std::map<Channel, Track>> _tracks;
  std::vector<std::pair<std::string, std::vector<std::pair<float, std::string>>>> _colors;
};
