/*
 * Generates repeatable random numbers from the four 32-bit words in _s. Seed or SetState fills
 * them, and NextU32 alone advances them: Value and both Range overloads draw through it, so one
 * extra draw anywhere shifts all later results for that seed.
 */
#include "core/RandomSource.h"

#include <algorithm>

namespace {

// k must be 1 to 31, since a shift by 32 is undefined; the callers pass 7 and 11.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix32(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
  std::uint32_t x = seed;
  for (std::uint32_t& word : _s) word = SplitMix32(x);
  if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

void RandomSource::SetState(const State& state) {
  if ((state[0] | state[1] | state[2] | state[3]) == 0) {
    Seed(0);
    return;
  }
  _s = state;
}

std::uint32_t RandomSource::NextU32() {
  const std::uint32_t result = Rotl(_s[1] * 5u, 7) * 9u;
  // Taken before _s[1] changes below. The xor steps feed one another, so their order is part of
  // the sequence.
  const std::uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

float RandomSource::Value() {
  // 24 bits fit a float's significand exactly; dividing by 2^24 - 1 in double makes
  // both 0 and 1 reachable and rounds the same way everywhere.
  const std::uint32_t bits = NextU32() >> 8;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  const double t = static_cast<double>(Value());
  const double a = minInclusive;
  const double b = maxInclusive;
  const float r = static_cast<float>(a + (b - a) * t);
  // Rounding must never step outside the closed range.
  return std::clamp(r, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracting in 64 bits keeps INT_MIN to INT_MAX from overflowing int; that span, 4294967295,
  // still fits 32 bits.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: unbiased, and usually a single draw.
  std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for span 6 it is 4, so a low half of 0 to 3 is drawn again.
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextU32()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}
