#pragma once
#include <cstdint>

// A small deterministic generator (xorshift64*) for noise: the same seed gives the same
// sequence on every run and machine, unlike time-seeded or library-defined generators.
class SynthRandom {
 public:
  explicit SynthRandom(std::uint64_t seed = 1);

  std::uint64_t NextU64();
  // Uniform in [-1, 1).
  float NextBipolar();

  // Mixes several numbers into one well-spread seed.
  static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

 private:
  std::uint64_t _state = 0x9E3779B97F4A7C15ull;
};
