#include "meta/RewardAds.h"

#include <memory>
#include <utility>

#include "services/AdsManager.h"

namespace {

RewardAds::Backend& CurrentBackend() {
  static RewardAds::Backend backend;
  return backend;
}

}  // namespace

void RewardAds::SetBackend(Backend backend) { CurrentBackend() = std::move(backend); }

void RewardAds::Show(Callback onEarned, RewardType type, Callback onUnearned) {
  // Each outcome may be reported once; the first report wins.
  auto done = std::make_shared<bool>(false);
  Callback earned = [done, f = std::move(onEarned)] {
    if (*done) return;
    *done = true;
    if (f) f();
  };
  Callback unearned = [done, f = std::move(onUnearned)] {
    if (*done) return;
    *done = true;
    if (f) f();
  };
  if (const Backend& backend = CurrentBackend()) {
    backend(std::move(earned), type, std::move(unearned));
    return;
  }
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->OnShowReward(std::move(earned), type, std::move(unearned));
    return;
  }
  // No ads manager: the flow ends at once without a reward.
  unearned();
}
