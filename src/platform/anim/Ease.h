#pragma once
#include <optional>
#include <string_view>

// Easing curves for tweens: each maps linear progress t in [0, 1] to eased progress, 0 at
// t = 0 and 1 at t = 1. The Back and Elastic curves overshoot on the way; a tween still
// ends exactly on its end value.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InSine,
  OutSine,
  InOutSine,
  InElastic,
  OutElastic,
  Count
};

// The default ease of a tween.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress; t is clamped to [0, 1].
float EaseEvaluate(Ease ease, float t);

// "OutBack", "linear", ... (case-insensitive), for data files.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);
