#pragma once
#include <functional>

#include "vocab/RewardType.h"

// The reward screens' one door to rewarded ads. `onEarned` runs once, only when the player
// earns the reward; `onUnearned` runs once when the ad flow ends without a reward (no manager,
// no ad ready, closed early), so a screen can unlock itself. Exactly one of the two runs.
class RewardAds {
 public:
  using Callback = std::function<void()>;
  // Shows the ad and reports the outcome through exactly one of the two callbacks.
  using Backend = std::function<void(Callback onEarned, RewardType type, Callback onUnearned)>;

  RewardAds() = delete;

  static void Show(Callback onEarned, RewardType type, Callback onUnearned = {});

  // Replaces the ad player (empty: AdsManager::Instance(), skipped when there is none).
  static void SetBackend(Backend backend);
};
