#pragma once
#include <functional>
#include <string>
#include <vector>

#include "collection/ICollectionHost.h"

// A scripted stand-in for the game controller in the collection's scenario tests: a coin
// balance and level, the guide messages shown, and rewarded ads that are earned or not as the
// test says (an unearned ad runs no callback).
class CollectionHost : public ICollectionHost {
 public:
  CollectionHost() : _previous(ICollectionHost::Instance()) { ICollectionHost::SetInstance(this); }
  ~CollectionHost() override { ICollectionHost::SetInstance(_previous); }

  int Coins() const override { return coins; }
  int LevelIndex() const override { return level; }
  void ChangeCoin(int amount) override {
    coins += amount;
    coinChanges.push_back(amount);
  }
  void ShowAndHideGuide(const std::string& text) override { guides.push_back(text); }
  void ShowLoading(std::function<void()> middle) override {
    ++loadings;
    if (middle) middle();
  }
  void DirectToSpin() override { ++toSpin; }
  void DirectToReward() override { ++toReward; }
  void SetTrySkin(int hero) override {
    trySkin = hero;
    hasTrySkin = true;
  }
  void ShowRewarded(std::function<void()> onEarned, RewardType type) override {
    adTypes.push_back(type);
    if (earnAds && onEarned) onEarned();
  }
  void PlayGameSound(SoundType) override {}

  int coins = 100;
  int level = 0;
  bool earnAds = true;
  std::vector<int> coinChanges;
  std::vector<std::string> guides;
  std::vector<RewardType> adTypes;
  int loadings = 0;
  int toSpin = 0;
  int toReward = 0;
  int trySkin = 0;
  bool hasTrySkin = false;

 private:
  ICollectionHost* _previous = nullptr;
};
