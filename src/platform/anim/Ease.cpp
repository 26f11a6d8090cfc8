/*
 * Evaluates easing curves and converts them to and from their names. EaseEvaluate clamps the
 * progress and computes the chosen curve; the bounce and elastic families are all derived from
 * their Out form, by mirroring it for In and joining two half-size copies for InOutBounce. The
 * names sit in a table indexed by the enum value.
 */
#include "anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // the classic Back overshoot (about 10%)
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal curvature, each shifted to its own low point. They meet at 1 because n
// is d squared: at t = 1/d the first gives n/d² = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  // The formula alone would end slightly off, at about 1.0005, so the end is returned exactly.
  if (t >= 1.0f) return 1.0f;
  constexpr float c = 2.0f * kPi / 3.0f;  // a period of 0.3
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// Must stay in the order of the enum, since ParseEase and EaseName cast between index and value. A
// missing name would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kNames = {
    "Linear",    "InQuad",   "OutQuad",   "InOutQuad",   "InCubic", "OutCubic", "InOutCubic", "InBack",    "OutBack",
    "InOutBack", "InBounce", "OutBounce", "InOutBounce", "InSine",  "OutSine",  "InOutSine",  "InElastic", "OutElastic",
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

float EaseEvaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1.0f;
      // Rises above 1 before settling: at t = 0.5, u is -0.5 and the result about 1.088.
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack: {
      // Each half runs a Back curve at double speed and half height; both give 0.5 at the middle.
      float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
      u -= 2.0f;
      return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InElastic: return 1.0f - OutElastic(1.0f - t);
    case Ease::OutElastic: return OutElastic(t);
    // Count and values outside the enum fall through to linear progress.
    case Ease::Count: break;
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoreCase(name, kNames[i])) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}
