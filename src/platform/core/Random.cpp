/*
 * Forwards each call to one shared source, created on first use, so float and integer draws both
 * go through the same state.
 */
#include "core/Random.h"

RandomSource& Random::Source() {
  static RandomSource source(1);
  return source;
}

void Random::InitState(std::uint32_t seed) { Source().Seed(seed); }

float Random::Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }

int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }

float Random::value() { return Source().Value(); }
