#pragma once
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/DateTime.h"
#include "core/Routine.h"
#include "vocab/RewardType.h"
#include "sdk/AdTypes.h"

class AdNetwork;

// The one place where the game talks to the ad network. Keeps one interstitial, one rewarded
// and one app-open ad loaded or loading, a banner at the top centre, and offers the rest of the
// game four calls: an interstitial behind a game-time cap, the banner on and off, and a rewarded
// ad that runs its caller's callback once, only when the reward is earned (never on a failure,
// which no caller is told about). An app-open ad shows when the app comes back to the
// foreground after a wall-clock cap. Every step is reported to analytics and attribution.
//
// Lives on a boot-scene object and survives scene loads; `Instance()` is null until that object
// is created, and callers skip their call then. The network is AdNetwork::Current() when the
// object is created (none: every call does nothing). Unit ids and keys come from
// ServicesSettings. Main thread only; network events arrive from the manager's own Update.
class AdsManager : public Component {
  COMPONENT(AdsManager)
 public:
  ~AdsManager() override;
  static AdsManager* Instance() { return _instance; }

  // Requests an interstitial; shown only when the cap has passed and one is ready.
  void OnShowIntertial();
  void OnShowBanner();
  void OnHideBanner();
  // Requests a rewarded ad. `callback` runs once when the reward is earned; a later request
  // made before that replaces it.
  void OnShowReward(std::function<void()> callback, RewardType type);
  // The same, and `onUnearned` runs once when this request's ad flow ends without the reward:
  // no ad ready, the display failed, the ad was closed early, or a later request replaced it.
  // Lets a screen that locks itself during the ad unlock again.
  void OnShowReward(std::function<void()> callback, RewardType type, std::function<void()> onUnearned);
  // Shows the app-open ad if one is loaded, else asks for one.
  void ShowAdIfReady();
  // The app-open hidden event (only the network calls it).
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);

  // Observers (state dump, tests).
  float CountTime() const { return _countTime; }
  float CappingInters() const { return _cappingInters; }
  float CappingOpenAds() const { return _cappingOpenAds; }
  bool IsShowOpenAds() const { return _isShowOpenAds; }
  bool IsFirstOpen() const { return _isFirstOpen; }
  bool HasRewardCallback() const { return static_cast<bool>(_callback); }
  AdNetwork* network() const { return _network; }

  void DeclareFields(FieldVisitor& v) override;

  // The manager's own part in handling a network event, besides its logs and reports.
  enum class Step { None, RestartInterCap, EndUnearned, Pay, Revenue, ShowBanner, AppOpenLoaded, AppOpenHidden };

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnSdkInitializedEvent();
  // Every network event of every format, by one table of steps (AdsManager.cpp).
  void OnAdEvent(const AdEvent& event);
  void RunStep(Step step, const AdEvent& event);
  void OnAdRevenuePaidEvent(const AdInfo& info);
  void OnUpdateConfig();
  // Asks the network for a new ad of the format (with its analytics event).
  void Load(AdFormat format);
  // Ends the pending request's flow without a reward (runs its `onUnearned`, if any).
  void EndUnearned();
  // The launch report: one form post of the package and device identifiers to the analytics
  // endpoint (ServicesSettings::analyticsEndpoint); none set: no request and one info line.
  Routine IELaunchReport();

  static inline AdsManager* _instance = nullptr;

  AdNetwork* _network = nullptr;
  bool _sdkInitialized = false;
  std::function<void()> _callback;
  std::function<void()> _unearned;  // of the latest request, until it is earned or ends
  float _countTime = 0.0f;
  float _cappingInters = 25.0f;
  float _cappingOpenAds = 30.0f;
  bool _isShowOpenAds = true;
  DateTime _lastShow;
  bool _isFirstOpen = false;
  bool _bannerWanted = false;

  std::string _sdkKey;
  std::string _attributionKey;
  std::string _interID;
  std::string _rewardID;
  std::string _bannerID;
  std::string _openID;
};
