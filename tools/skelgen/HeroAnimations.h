#pragma once
#include <vector>

#include "AnimBuilder.h"

// Every animation of the hero, each a short list of key poses.
class HeroAnimations {
 public:
  static std::vector<AnimBuilder> All();
};
