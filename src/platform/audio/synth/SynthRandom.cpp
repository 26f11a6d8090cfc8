#include "audio/synth/SynthRandom.h"

SynthRandom::SynthRandom(std::uint64_t seed) : _state(Mix(seed, 0x9E3779B97F4A7C15ull)) {
  if (_state == 0) _state = 0x9E3779B97F4A7C15ull;  // xorshift must not start at zero
}

std::uint64_t SynthRandom::NextU64() {
  _state ^= _state >> 12;
  _state ^= _state << 25;
  _state ^= _state >> 27;
  return _state * 0x2545F4914F6CDD1Dull;
}

float SynthRandom::NextBipolar() {
  // 24 random bits map exactly onto floats in [0, 1).
  const auto bits = static_cast<std::uint32_t>(NextU64() >> 40);
  return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
}

std::uint64_t SynthRandom::Mix(std::uint64_t a, std::uint64_t b) {
  // splitmix64 finaliser over the combination.
  std::uint64_t z = a + 0x9E3779B97F4A7C15ull * (b + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
