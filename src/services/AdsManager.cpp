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

namespace {

// What the manager does when the network reports one event of one format, in this order: the
// log line (with the error code when `logCode`), the load of a new ad of the format, the
// analytics event (with the error code under `codeParam`), the attribution event, and the
// manager's own step (`AdsManager::RunStep`); only paying the reward comes before the reports,
// so that they follow what it pays. Pairs of format and event not listed do nothing.
struct AdEventStep {
  AdFormat format;
  AdEventType type;
  const char* log = nullptr;
  bool logCode = false;
  bool reload = false;
  const char* analytics = nullptr;
  const char* codeParam = nullptr;
  const char* attribution = nullptr;
  AdsManager::Step step = AdsManager::Step::None;
};

using S = AdsManager::Step;
using F = AdFormat;
using E = AdEventType;

const AdEventStep kAdEventSteps[] = {
    {F::Interstitial, E::Loaded, "Interstitial loaded"},
    {F::Interstitial, E::LoadFailed, "Interstitial failed to load with error code: ", true, false, "ad_inter_fail",
     "errormsg"},
    {F::Interstitial, E::DisplayFailed, "Interstitial failed to display with error code: ", true, true},
    {F::Interstitial, E::Hidden, "Interstitial dismissed", false, true, "ads_inter_complete", nullptr,
     "af_inters_displayed", S::RestartInterCap},
    {F::Interstitial, E::Clicked, nullptr, false, false, "ad_inter_click"},
    {F::Interstitial, E::RevenuePaid, nullptr, false, false, nullptr, nullptr, nullptr, S::Revenue},

    {F::Rewarded, E::Loaded, nullptr, false, false, "ads_reward_offer"},
    {F::Rewarded, E::LoadFailed, nullptr, false, false, "ads_reward_fail", "errormsg"},
    {F::Rewarded, E::DisplayFailed, "Rewarded ad failed to display with error code: ", true, true,
     "ads_reward_display_failed", "errormsg", nullptr, S::EndUnearned},
    {F::Rewarded, E::Displayed, "Rewarded ad displayed", false, false, nullptr, nullptr, "af_rewarded_ad_displayed"},
    {F::Rewarded, E::Clicked, "Rewarded ad clicked", false, false, "ads_reward_click"},
    // The reward comes before the ad is hidden: a request still pending then was not earned.
    {F::Rewarded, E::Hidden, "Rewarded ad dismissed", false, true, nullptr, nullptr, nullptr, S::EndUnearned},
    {F::Rewarded, E::ReceivedReward, "Rewarded ad received reward", false, false, "ads_reward_complete", nullptr,
     "af_rewarded_ad_completed", S::Pay},
    {F::Rewarded, E::RevenuePaid, "Rewarded ad revenue paid", false, false, nullptr, nullptr, nullptr, S::Revenue},

    {F::Banner, E::Loaded, "Banner ad loaded", false, false, nullptr, nullptr, nullptr, S::ShowBanner},
    {F::Banner, E::LoadFailed, "Banner ad failed to load with error code: ", true, false, "ads_banner_request_failed",
     "code"},
    {F::Banner, E::Clicked, "Banner ad clicked"},
    {F::Banner, E::RevenuePaid, "Banner ad revenue paid", false, false, nullptr, nullptr, nullptr, S::Revenue},

    {F::AppOpen, E::Loaded, nullptr, false, false, nullptr, nullptr, nullptr, S::AppOpenLoaded},
    {F::AppOpen, E::Hidden, nullptr, false, false, nullptr, nullptr, nullptr, S::AppOpenHidden},
    {F::AppOpen, E::RevenuePaid, nullptr, false, false, nullptr, nullptr, nullptr, S::Revenue},
};

}  // namespace

void AdsManager::OnAdEvent(const AdEvent& event) {
  if (event.type == AdEventType::SdkInitialized) {
    OnSdkInitializedEvent();
    return;
  }
  for (const AdEventStep& s : kAdEventSteps) {
    if (s.format != event.format || s.type != event.type) continue;
    const char* code = AdErrorCodeName(event.error);
    if (s.log && s.logCode) Log::Info(s.log, code);
    if (s.log && !s.logCode) Log::Info(s.log);
    if (s.reload) Load(event.format);
    if (s.step == Step::Pay) RunStep(s.step, event);
    if (s.analytics && s.codeParam) Analytics::LogEvent(s.analytics, {{s.codeParam, code}});
    if (s.analytics && !s.codeParam) Analytics::LogEvent(s.analytics);
    if (s.attribution) Attribution::SendEvent(s.attribution);
    if (s.step != Step::Pay) RunStep(s.step, event);
    return;
  }
}

void AdsManager::OnSdkInitializedEvent() {
  if (_sdkInitialized) return;
  _sdkInitialized = true;
  Log::Info("Ad SDK initialized");
  Load(AdFormat::Interstitial);
  Load(AdFormat::Rewarded);
  _network->SetBannerWidth(_bannerID, 325.0f);
  _network->CreateBanner(_bannerID, BannerPosition::TopCenter);
  _network->SetBannerBackgroundColor(_bannerID, Color(1, 1, 1, 0));
  // No app-open ad is loaded here: the first qualifying resume asks for one.
}

void AdsManager::RunStep(Step step, const AdEvent& event) {
  switch (step) {
    case Step::None: break;
    case Step::RestartInterCap: _countTime = 0.0f; break;
    case Step::EndUnearned: EndUnearned(); break;
    case Step::Pay: {
      // Taken out before it runs: the callback may itself request another rewarded ad.
      std::function<void()> callback = std::move(_callback);
      _callback = nullptr;
      _unearned = nullptr;
      if (callback) callback();
      break;
    }
    case Step::Revenue: OnAdRevenuePaidEvent(event.info); break;
    case Step::ShowBanner: OnShowBanner(); break;
    case Step::AppOpenLoaded:
      if (SaveKeys::FirstOpen().Get() == 0) {
        // The very first app-open ad ever loaded is kept, not shown.
        SaveKeys::FirstOpen().Set(1);
        break;
      }
      if (!_isFirstOpen) {
        ShowAdIfReady();
        _isFirstOpen = true;
      }
      break;
    case Step::AppOpenHidden: OnAppOpenDismissedEvent(event.adUnitId, event.info); break;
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

void AdsManager::Load(AdFormat format) {
  if (!_network) return;
  switch (format) {
    case AdFormat::Interstitial:
      _network->Load(format, _interID);
      Analytics::LogEvent("ad_inter_load");
      break;
    case AdFormat::Rewarded:
      _network->Load(format, _rewardID);
      Analytics::LogEvent("ads_reward_request");
      break;
    case AdFormat::AppOpen: _network->Load(format, _openID); break;
    case AdFormat::Banner: break;  // the banner loads by itself once created
  }
}

void AdsManager::OnShowIntertial() {
  Attribution::SendEvent("af_inters_call_show");
  if (_countTime < _cappingInters) return;
  _countTime = 0.0f;
  Attribution::SendEvent("af_inters_passed_capping_time");
  if (!_network || !_network->IsReady(AdFormat::Interstitial, _interID)) {
    Load(AdFormat::Interstitial);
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

void AdsManager::OnShowReward(std::function<void()> callback, RewardType type) {
  OnShowReward(std::move(callback), type, nullptr);
}

void AdsManager::OnShowReward(std::function<void()> callback, RewardType type, std::function<void()> onUnearned) {
  EndUnearned();  // an earlier request is replaced by this one
  _unearned = std::move(onUnearned);
  // The callback stays stored also when no ad is ready (a later reward event still runs it).
  _callback = std::move(callback);
  Attribution::SendEvent("af_rewarded_call_show");
  if (!_network || !_network->IsReady(AdFormat::Rewarded, _rewardID)) {
    Load(AdFormat::Rewarded);
    EndUnearned();
    return;
  }
  _network->Show(AdFormat::Rewarded, _rewardID);
  _countTime = 0.0f;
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
    Load(AdFormat::AppOpen);
  }
}

void AdsManager::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) {
  Load(AdFormat::AppOpen);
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
