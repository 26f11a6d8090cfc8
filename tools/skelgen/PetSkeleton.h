#pragma once
#include <nlohmann/json.hpp>

// The pet skeleton: ten small animals side by side, each with its own bones and parts,
// shown by its skin ("axolotl", "camel", "chicken", "pig", "fish", "bee", "fox", "parrot",
// "squid", "tiger") and moved by its animations "<Entry>/Idle" and "<Entry>/Action"
// ("Fish/Idle" for the salmon). The pets face +x; walkers stand on y = 0, fliers and
// swimmers hover above it. Without a skin nothing is drawn.
class PetSkeleton {
 public:
  static void Write(nlohmann::ordered_json& file);
};
