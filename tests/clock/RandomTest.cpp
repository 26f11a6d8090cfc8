/*
 * Checks the random generator's exact sequence, its ranges and the static Random interface on top
 * of it. RandomSource objects with equal seeds must stay in step as long as the same calls are
 * made in the same order, and several tests compare such pairs. Seeds are fixed, so the
 * statistical limits give the same outcome on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "core/Random.h"
#include "core/RandomSource.h"

// Reference outputs of xoshiro128** from the state {1, 2, 3, 4}: replays depend on the exact
// sequence, so the generator must never change silently.
TEST(RandomSource, MatchesReferenceSequence) {
  RandomSource rng;
  // Sets the state words directly, bypassing seeding. The first output comes from the second word:
  // 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
  rng.SetState({1u, 2u, 3u, 4u});
  const std::vector<std::uint32_t> expected = {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u};
  for (std::uint32_t want : expected) EXPECT_EQ(rng.NextU32(), want);
}

TEST(RandomSource, SameSeedSameSequenceAcrossEveryCall) {
  RandomSource a(12345);
  RandomSource b(12345);
  RandomSource c(12346);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    EXPECT_EQ(a.Value(), b.Value());
    EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
    EXPECT_EQ(a.Range(0, 47), b.Range(0, 47));
    if (x != c.NextU32()) ++differences;
    // These results are discarded; c repeats the calls of a so that both are at the same place in
    // their sequences when x is compared.
    c.Value();
    c.Range(-5.0f, 5.0f);
    c.Range(0, 47);
  }
  EXPECT_GT(differences, 990);
}

TEST(RandomSource, ReseedAndStateRestoreReplay) {
  RandomSource rng(7);
  const std::uint32_t first = rng.NextU32();
  // Saved between the two draws, so restoring it must give the second one again.
  const RandomSource::State saved = rng.GetState();
  const std::uint32_t second = rng.NextU32();
  rng.Seed(7);
  EXPECT_EQ(rng.NextU32(), first);
  rng.SetState(saved);
  EXPECT_EQ(rng.NextU32(), second);
  // An all-zero state would return zeros forever.
  rng.SetState({0u, 0u, 0u, 0u});
  // A single zero is a valid output, as the reference sequence shows, so three draws are combined
  // and one nonzero value is enough.
  EXPECT_NE(rng.NextU32() | rng.NextU32() | rng.NextU32(), 0u);
}

TEST(RandomSource, IntRangeExcludesTopAndCoversEveryValue) {
  RandomSource rng(99);
  std::vector<int> counts(10, 0);
  // About 6000 draws are expected per value, with a standard deviation near 73, so the 10% margin
  // of 600 is wide.
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) {
    const int v = rng.Range(0, 10);
    // An ASSERT, because v is used as an index below.
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++counts[static_cast<std::size_t>(v)];
  }
  for (int count : counts) {
    EXPECT_NEAR(count, kDraws / 10, kDraws / 10 / 10);  // within 10% of uniform
  }
}

TEST(RandomSource, IntRangeEdges) {
  RandomSource rng(3);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(rng.Range(5, 5), 5);     // empty range gives min
    EXPECT_EQ(rng.Range(5, 3), 5);     // reversed range gives min
    EXPECT_EQ(rng.Range(-8, -7), -8);  // a single value
    const int negative = rng.Range(-3, -1);
    EXPECT_TRUE(negative == -3 || negative == -2);
    const int wide = rng.Range(INT_MIN, INT_MAX);  // span of 2^32 - 1 must not overflow
    EXPECT_LT(wide, INT_MAX);
    const int top = rng.Range(INT_MAX - 1, INT_MAX);
    EXPECT_EQ(top, INT_MAX - 1);
  }
}

TEST(RandomSource, FloatRangeIsClosedAndDegenerateRangesHold) {
  RandomSource rng(11);
  // Both start outside the range on the opposite side, so the first draw replaces them.
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = rng.Range(0.1f, 0.3f);
    ASSERT_GE(r, 0.1f);
    ASSERT_LE(r, 0.3f);
    // Reversed float limits still span the values between them, whereas the integer version
    // returns its first argument.
    const float reversed = rng.Range(3.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 3.0f);
    lowest = std::min(lowest, reversed);
    highest = std::max(highest, reversed);
    ASSERT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
  }
  // The outer 0.01 of a range 4 wide should receive about 50 of the 20000 draws, so both ends must
  // be approached.
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 2.99f);
}

TEST(Random, StaticApiFollowsTheSeededProcessSource) {
  Random::InitState(42);
  RandomSource reference(42);
  for (int i = 0; i < 100; ++i) {
    // Each call may advance the shared source, so the reference has to make the same calls in the
    // same order.
    EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::value(), reference.Value());
  }
}
