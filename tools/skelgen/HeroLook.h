#pragma once
#include <nlohmann/json.hpp>

// The hero's bones, slots, attachments (vector shapes), skins and events, as the parts of
// the skeleton file before its animations.
class HeroLook {
 public:
  static void Write(nlohmann::ordered_json& file);
};
