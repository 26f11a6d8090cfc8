#include "services/AdsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Handle.h"
#include "core/LocalClock.h"
#include "core/Log.h"
#include "core/StateDump.h"
#include "core/Time.h"
#include "device/Device.h"
#include "net/HttpRequest.h"
#include "vocab/EnumText.h"
#include "vocab/SaveKeys.h"
#include "sdk/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/RemoteCtrl.h"
#include "services/ServicesSettings.h"

REGISTER_COMPONENT(AdsManager);

namespace {

// Unit ids of a build without configured ones: the local networks accept any id.
constexpr const char* kLocalInterID = "local-interstitial";
constexpr const char* kLocalRewardID = "local-rewarded";
constexpr const char* kLocalBannerID = "local-banner";
constexpr const char* kLocalOpenID = "local-app-open";

std::string OrDefault(const std::string& value, const char* fallback) { return value.empty() ? fallback : value; }

float SecondsFrom(std::int64_t value) {
  return static_cast<float>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

AdsManager::~AdsManager() = default;

void AdsManager::DeclareFields(FieldVisitor&) {}

void AdsManager::Awake() {
  _instance = this;
  GameObject::DontDestroyOnLoad(&gameObject());
  _lastShow = LocalClock::Now();
  const ServicesSettings& s = ServicesSettings::Current();
  _sdkKey = s.adsSdkKey;
  _attributionKey = s.attributionKey;
  _interID = OrDefault(s.interstitialId, kLocalInterID);
  _rewardID = OrDefault(s.rewardedId, kLocalRewardID);
  _bannerID = OrDefault(s.bannerId, kLocalBannerID);
  _openID = OrDefault(s.appOpenId, kLocalOpenID);
  _network = AdNetwork::Current();
  StartCoroutine(IELaunchReport());
  Handle<AdsManager> self(this);
  StateDump::AddSection("ads", [self] {
    if (!self) return nlohmann::json();
    return nlohmann::json{{"network", self->_network ? self->_network->PlatformName() : ""},
                          {"countTime", self->_countTime},
                          {"cappingInters", self->_cappingInters},
                          {"cappingOpenAds", self->_cappingOpenAds},
                          {"isShowOpenAds", self->_isShowOpenAds},
                          {"bannerShown", self->_bannerWanted}};
  });
}

void AdsManager::OnDestroy() {
  if (_network) _network->SetListener({});
  if (_instance == this) _instance = nullptr;
}

void AdsManager::Start() {
  Handle<AdsManager> self(this);
  if (_network) {
    // 1. the SDK-initialised handler (every network event goes through one listener);
    _network->SetListener([self](const AdEvent& event) {
      if (self) self->OnAdEvent(event);
    });
    // 2. the key, then initialise;
    _network->SetSdkKey(_sdkKey);
    _network->Initialize();
  }
  // 3. attribution;
  Attribution::Init(_attributionKey, "");
  Attribution::Start();
  // 4. remote values. The list is never emptied; the handle keeps a destroyed manager out.
  RemoteCtrl::EvtUpdateConfig().push_back([self] {
    if (self) self->OnUpdateConfig();
  });
}

void AdsManager::Update() {
  _countTime += Time::deltaTime();
  if (_network) _network->Update(Time::unscaledDeltaTime());
}

void AdsManager::OnUpdateConfig() {
  if (auto v = RemoteCtrl::GetInt("inter_ad_capping_time")) _cappingInters = SecondsFrom(*v);
  if (auto v = RemoteCtrl::GetInt("open_ad_capping_time")) _cappingOpenAds = SecondsFrom(*v);
  if (auto v = RemoteCtrl::GetBool("open_ad_on_off")) _isShowOpenAds = *v;
}

// ---- network events ----

void AdsManager::OnAdEvent(const AdEvent& event) {
  if (event.type == AdEventType::SdkInitialized) {
    OnSdkInitializedEvent();
    return;
  }
  switch (event.format) {
    case AdFormat::Interstitial: OnInterstitialEvent(event); break;
    case AdFormat::Rewarded: OnRewardedEvent(event); break;
    case AdFormat::Banner: OnBannerEvent(event); break;
    case AdFormat::AppOpen: OnAppOpenEvent(event); break;
  }
}

void AdsManager::OnSdkInitializedEvent() {
  if (_sdkInitialized) return;
  _sdkInitialized = true;
  Log::Info("Ad SDK initialized");
  LoadInterstitial();
  LoadRewardedAd();
  _network->SetBannerWidth(_bannerID, 325.0f);
  _network->CreateBanner(_bannerID, BannerPosition::TopCenter);
  _network->SetBannerBackgroundColor(_bannerID, Color(1, 1, 1, 0));
  // No app-open ad is loaded here: the first qualifying resume asks for one.
}

void AdsManager::OnInterstitialEvent(const AdEvent& event) {
  const char* code = AdErrorCodeName(event.error);
  switch (event.type) {
    case AdEventType::Loaded: Log::Info("Interstitial loaded"); break;
    case AdEventType::LoadFailed:
      Analytics::LogEvent("ad_inter_fail", {{"errormsg", code}});
      Log::Info("Interstitial failed to load with error code: ", code);
      break;
    case AdEventType::DisplayFailed:
      Log::Info("Interstitial failed to display with error code: ", code);
      LoadInterstitial();
      break;
    case AdEventType::Hidden:
      Log::Info("Interstitial dismissed");
      LoadInterstitial();
      Analytics::LogEvent("ads_inter_complete");
      Attribution::SendEvent("af_inters_displayed");
      _countTime = 0.0f;
      break;
    case AdEventType::Clicked: Analytics::LogEvent("ad_inter_click"); break;
    case AdEventType::RevenuePaid: OnAdRevenuePaidEvent(event.info); break;
    default: break;
  }
}

void AdsManager::OnRewardedEvent(const AdEvent& event) {
  const char* code = AdErrorCodeName(event.error);
  switch (event.type) {
    case AdEventType::Loaded: Analytics::LogEvent("ads_reward_offer"); break;
    case AdEventType::LoadFailed: Analytics::LogEvent("ads_reward_fail", {{"errormsg", code}}); break;
    case AdEventType::DisplayFailed:
      Log::Info("Rewarded ad failed to display with error code: ", code);
      LoadRewardedAd();
      Analytics::LogEvent("ads_reward_display_failed", {{"errormsg", code}});
      EndUnearned();
      break;
    case AdEventType::Displayed:
      Log::Info("Rewarded ad displayed");
      Attribution::SendEvent("af_rewarded_ad_displayed");
      break;
    case AdEventType::Clicked:
      Log::Info("Rewarded ad clicked");
      Analytics::LogEvent("ads_reward_click");
      break;
    case AdEventType::Hidden:
      Log::Info("Rewarded ad dismissed");
      LoadRewardedAd();
      // The reward comes before the ad is hidden: a request still pending was not earned.
      EndUnearned();
      break;
    case AdEventType::ReceivedReward: {
      Log::Info("Rewarded ad received reward");
      // Taken out before it runs: the callback may itself request another rewarded ad.
      std::function<void()> callback = std::move(_callback);
      _callback = nullptr;
      _unearned = nullptr;
      if (callback) callback();
      Analytics::LogEvent("ads_reward_complete");
      Attribution::SendEvent("af_rewarded_ad_completed");
      break;
    }
    case AdEventType::RevenuePaid:
      Log::Info("Rewarded ad revenue paid");
      OnAdRevenuePaidEvent(event.info);
      break;
    default: break;
  }
}

void AdsManager::OnBannerEvent(const AdEvent& event) {
  const char* code = AdErrorCodeName(event.error);
  switch (event.type) {
    case AdEventType::Loaded:
      Log::Info("Banner ad loaded");
      OnShowBanner();
      break;
    case AdEventType::LoadFailed:
      Log::Info("Banner ad failed to load with error code: ", code);
      Analytics::LogEvent("ads_banner_request_failed", {{"code", code}});
      break;
    case AdEventType::Clicked: Log::Info("Banner ad clicked"); break;
    case AdEventType::RevenuePaid:
      Log::Info("Banner ad revenue paid");
      OnAdRevenuePaidEvent(event.info);
      break;
    default: break;
  }
}

void AdsManager::OnAppOpenEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded:
      if (SaveKeys::FirstOpen().Get() == 0) {
        // The very first app-open ad ever loaded is kept, not shown.
        SaveKeys::FirstOpen().Set(1);
        return;
      }
      if (!_isFirstOpen) {
        ShowAdIfReady();
        _isFirstOpen = true;
      }
      break;
    case AdEventType::Hidden: OnAppOpenDismissedEvent(event.adUnitId, event.info); break;
    case AdEventType::RevenuePaid: OnAdRevenuePaidEvent(event.info); break;
    default: break;
  }
}

void AdsManager::OnAdRevenuePaidEvent(const AdInfo& info) {
  Analytics::LogEvent("ad_impression", {{"ad_platform", _network ? _network->PlatformName() : ""},
                                        {"ad_source", info.networkName},
                                        {"ad_unit_name", info.adUnitId},
                                        {"ad_format", info.adFormat},
                                        AnalyticsParam::Number("value", info.revenue),
                                        {"currency", "USD"}});
}

// ---- requests ----

void AdsManager::LoadInterstitial() {
  if (!_network) return;
  _network->Load(AdFormat::Interstitial, _interID);
  Analytics::LogEvent("ad_inter_load");
}

void AdsManager::LoadRewardedAd() {
  if (!_network) return;
  _network->Load(AdFormat::Rewarded, _rewardID);
  Analytics::LogEvent("ads_reward_request");
}

void AdsManager::OnShowIntertial() {
  Attribution::SendEvent("af_inters_call_show");
  if (_countTime < _cappingInters) return;
  _countTime = 0.0f;
  Attribution::SendEvent("af_inters_passed_capping_time");
  if (!_network || !_network->IsReady(AdFormat::Interstitial, _interID)) {
    LoadInterstitial();
    return;
  }
  _network->Show(AdFormat::Interstitial, _interID);
  Analytics::LogEvent("ad_inter_show");
  Attribution::SendEvent("af_inters_available");
}

void AdsManager::EndUnearned() {
  std::function<void()> unearned = std::move(_unearned);
  _unearned = nullptr;
  if (unearned) unearned();
}

void AdsManager::OnShowReward(std::function<void()> callback, RewardType type, std::function<void()> onUnearned) {
  EndUnearned();  // an earlier request is replaced by this one
  _unearned = std::move(onUnearned);
  const bool ready = _network && _network->IsReady(AdFormat::Rewarded, _rewardID);
  RequestReward(std::move(callback), type);
  if (!ready) EndUnearned();
}

void AdsManager::OnShowReward(std::function<void()> callback, RewardType type) {
  EndUnearned();  // an earlier request is replaced by this one
  RequestReward(std::move(callback), type);
}

void AdsManager::RequestReward(std::function<void()> callback, RewardType type) {
  _callback = callback;
  Attribution::SendEvent("af_rewarded_call_show");
  if (!_network || !_network->IsReady(AdFormat::Rewarded, _rewardID)) {
    LoadRewardedAd();
    return;
  }
  _network->Show(AdFormat::Rewarded, _rewardID);
  _countTime = 0.0f;
  _callback = std::move(callback);
  Analytics::LogEvent("ads_reward_show", {{"type_ads", ToString(type)}});
  Attribution::SendEvent("af_rewarded_available");
}

void AdsManager::OnShowBanner() {
  _bannerWanted = true;
  if (_network) _network->ShowBanner(_bannerID);
}

void AdsManager::OnHideBanner() {
  _bannerWanted = false;
  if (_network) _network->HideBanner(_bannerID);
}

void AdsManager::ShowAdIfReady() {
  if (!_network) return;
  if (_network->IsReady(AdFormat::AppOpen, _openID)) {
    _network->Show(AdFormat::AppOpen, _openID);
    Analytics::LogEvent("ads_open_show");
  } else {
    _network->Load(AdFormat::AppOpen, _openID);
  }
}

void AdsManager::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) {
  if (_network) _network->Load(AdFormat::AppOpen, _openID);
  Analytics::LogEvent("ads_open_request");
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  const DateTime now = LocalClock::Now();
  if (_isShowOpenAds && static_cast<double>(now.SecondsSince(_lastShow)) >= _cappingOpenAds) {
    _lastShow = now;
    ShowAdIfReady();
  }
}

// ---- launch report ----

Routine AdsManager::IELaunchReport() {
  const std::string endpoint = ServicesSettings::Current().analyticsEndpoint;
  if (endpoint.empty()) {
    Log::Info("Launch report: no analytics endpoint is set; nothing is sent");
    co_return;
  }
  std::shared_ptr<HttpRequest> request = HttpRequest::PostForm(
      endpoint, {{"package", Device::PackageIdentifier()}, {"DeviceID", Device::UniqueIdentifier()}}, 15.0);
  // A plain pointer: the awaited lambda must not own anything (GCC 12 destroys such captures twice).
  HttpRequest* pending = request.get();
  co_await WaitUntil([pending] { return pending->isDone(); });
  // A failure is ignored and not retried; the answer is not read.
  if (request->error().empty()) Log::Info("Push Done");
}
