/*
 * Checks the easing curves as pure functions of a time from 0 to 1, without any tween. One test
 * loops over the whole enum for the shared rules, the others pin single values, the overshoot and
 * name parsing.
 */
#include "anim/Ease.h"

#include <gtest/gtest.h>

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Runs up to Count, so a curve added before it is covered without a change here.
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(EaseEvaluate(e, 0.0f), 0.0f, 1e-6f) << EaseName(e);
    EXPECT_NEAR(EaseEvaluate(e, 1.0f), 1.0f, 1e-6f) << EaseName(e);
    EXPECT_EQ(EaseEvaluate(e, -3.0f), EaseEvaluate(e, 0.0f)) << EaseName(e);  // clamped
    EXPECT_EQ(EaseEvaluate(e, 7.0f), EaseEvaluate(e, 1.0f)) << EaseName(e);
    EXPECT_EQ(ParseEase(EaseName(e)), e);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutCubic at 0.75, for example, is in its second half: 1 - (2 - 1.5)^3 / 2 = 0.9375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
}

TEST(Ease, BackAndElasticOvershoot) {
  float lowest = 0.0f;
  float highest = 0.0f;
  float elasticHigh = 0.0f;
  // Samples 101 points, since the extremes lie inside the range and not at its ends.
  for (int i = 0; i <= 100; ++i) {
    float t = i / 100.0f;
    lowest = std::min(lowest, EaseEvaluate(Ease::InBack, t));
    highest = std::max(highest, EaseEvaluate(Ease::OutBack, t));
    elasticHigh = std::max(elasticHigh, EaseEvaluate(Ease::OutElastic, t));
  }
  EXPECT_NEAR(lowest, -0.1f, 0.01f);  // the classic 10% overshoot
  EXPECT_NEAR(highest, 1.1f, 0.01f);
  EXPECT_GT(elasticHigh, 1.2f);
}

TEST(Ease, ParseIsCaseInsensitiveAndRejectsUnknownNames) {
  EXPECT_EQ(ParseEase("outback"), Ease::OutBack);
  EXPECT_FALSE(ParseEase("OutBackwards").has_value());
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
