#pragma once
#include <cstdint>

#include "core/RandomSource.h"

// The process-wide random source used by game code. Seeded with 1 until InitState is called;
// headless runs call InitState(seed) at start so a run is reproducible. Main thread only.
class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Uniform in [minInclusive, maxInclusive] (both ends included).
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1].
  static float value();
  // The shared source itself, e.g. to save and restore its state.
  static RandomSource& Source();
};
