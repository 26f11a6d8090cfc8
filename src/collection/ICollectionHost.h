#pragma once
#include <functional>
#include <string>

#include "vocab/RewardType.h"
#include "vocab/SoundType.h"

// What the collection screens need from the game controller, which sits above them: the coin
// balance and its signed change, the level index, the guide message, the loading curtain, the
// routes to the roulette and the daily bonus, the try-skin hand-over, sounds, and rewarded ads (the
// callback runs once, only when the reward is earned). The controller registers itself while it
// lives; every caller skips its step while no host is set.
class ICollectionHost {
 public:
  virtual ~ICollectionHost() = default;
  virtual int Coins() const = 0;
  virtual int LevelIndex() const = 0;
  virtual void ChangeCoin(int amount) = 0;
  virtual void ShowAndHideGuide(const std::string& text) = 0;
  virtual void ShowLoading(std::function<void()> middle) = 0;
  virtual void DirectToSpin() = 0;
  virtual void DirectToReward() = 0;
  virtual void SetTrySkin(int hero) = 0;
  virtual void ShowRewarded(std::function<void()> onEarned, RewardType type) = 0;
  virtual void PlayGameSound(SoundType type) = 0;

  static ICollectionHost* Instance() { return _instance; }
  static void SetInstance(ICollectionHost* host) { _instance = host; }

 private:
  static inline ICollectionHost* _instance = nullptr;
};
