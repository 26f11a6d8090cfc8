#pragma once
#include <array>
#include <cstdint>

// A seeded pseudo-random source (xoshiro128**, seeded through splitmix32). Every operation is
// plain integer and IEEE arithmetic, so a seed gives the same sequence on every platform and
// standard library. Not for cryptography.
class RandomSource {
 public:
  using State = std::array<std::uint32_t, 4>;

  explicit RandomSource(std::uint32_t seed = 1) { Seed(seed); }

  void Seed(std::uint32_t seed);
  // The full generator state, to save and restore a sequence exactly.
  State GetState() const { return _s; }
  // An all-zero state (which would stick at zero) is replaced by the state of seed 0.
  void SetState(const State& state);

  // 32 uniformly distributed bits.
  std::uint32_t NextU32();
  // Uniform in [0, 1], both ends included (24-bit resolution).
  float Value();
  // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
  float Range(float minInclusive, float maxInclusive);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  // Unbiased over the whole int range.
  int Range(int minInclusive, int maxExclusive);

 private:
  State _s{};
};
