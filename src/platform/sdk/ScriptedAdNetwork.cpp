/*
 * Plays back a script of ad outcomes kept in one slot per format. Load and CreateBanner pick an
 * outcome when called, and Answer applies it at once or after the delay, setting the slot ready on
 * a fill. Show needs that readiness and queues the whole life of the ad in one call. State changes
 * immediately, while the matching events wait in the base queue for Update.
 */
#include "sdk/ScriptedAdNetwork.h"

#include <algorithm>

namespace {
constexpr const char* kNetworkName = "Scripted";
}  // namespace

// These names form the recorded call strings and differ from AdFormatName: "app-open" here,
// "APPOPEN" there.
const char* AdFormatCallName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    case AdFormat::AppOpen: return "app-open";
  }
  return "?";
}

std::unique_ptr<ScriptedAdNetwork> ScriptedAdNetwork::Auto() {
  // No script is needed, because the slot defaults are already Fill and Earned.
  auto network = std::make_unique<ScriptedAdNetwork>();
  network->SetPlatformName("Stickrun Auto Ads");
  return network;
}

std::unique_ptr<ScriptedAdNetwork> ScriptedAdNetwork::None() {
  auto network = std::make_unique<ScriptedAdNetwork>();
  network->SetPlatformName("Stickrun No Ads");
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
    network->SetDefaultLoad(f, LoadOutcome::NoFill);
  }
  return network;
}

ScriptedAdNetwork::ScriptedAdNetwork() = default;

void ScriptedAdNetwork::Record(const char* verb, AdFormat format) {
  _calls.push_back(std::string(verb) + " " + AdFormatCallName(format));
}

int ScriptedAdNetwork::CountCalls(const std::string& call) const {
  // Matches whole strings: "load rewarded" counts rewarded loads, while "load" alone matches none
  // of them.
  return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

void ScriptedAdNetwork::SetSdkKey(const std::string& key) {
  // Only whether the key was non-empty is kept, not the key.
  _sdkKeySet = !key.empty();
  _calls.push_back("set sdk key");
}

void ScriptedAdNetwork::Initialize() {
  _calls.push_back("initialize");
  _initialized = true;
  Post(AdEventType::SdkInitialized, AdFormat::Interstitial, "");
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  Record("load", format);
  FormatSlot& slot = Slot(format);
  LoadOutcome outcome = slot.defaultLoad;
  // Queued outcomes are used up in order before the default applies: with one queued NoFill and a
  // Fill default, the first load fails and the second fills. The choice is fixed here, at the
  // request, even when the answer is delayed.
  if (!slot.loads.empty()) {
    outcome = slot.loads.front();
    slot.loads.pop_front();
  }
  PendingLoad load{format, adUnitId, outcome, _loadDelay};
  if (_loadDelay <= 0.0) {
    // With no delay IsReady is already true when Load returns, though the Loaded event still waits
    // for Update.
    Answer(load);
  } else {
    _pending.push_back(std::move(load));
  }
}

void ScriptedAdNetwork::Advance(double seconds) {
  for (PendingLoad& p : _pending) p.remaining -= seconds;
  // Waiting loads move to the front and due ones to the back, both in request order. Remaining
  // times 0.2, 0.5 and 0.1 advanced by 0.3 leave the second waiting and answer the first, then the
  // third.
  auto due = std::stable_partition(_pending.begin(), _pending.end(),
                                   [](const PendingLoad& p) { return p.remaining > 0; });
  std::vector<PendingLoad> answered(std::make_move_iterator(due), std::make_move_iterator(_pending.end()));
  _pending.erase(due, _pending.end());
  for (const PendingLoad& p : answered) Answer(p);
}

void ScriptedAdNetwork::Answer(const PendingLoad& load) {
  FormatSlot& slot = Slot(load.format);
  switch (load.outcome) {
    case LoadOutcome::Fill:
      slot.ready = true;
      slot.unitId = load.unitId;
      Post(AdEventType::Loaded, load.format, load.unitId);
      break;
    case LoadOutcome::NoFill: Post(AdEventType::LoadFailed, load.format, load.unitId, AdErrorCode::NoFill); break;
    // The code is read when the load answers, so SetErrorCode also affects loads still pending.
    case LoadOutcome::LoadFail: Post(AdEventType::LoadFailed, load.format, load.unitId, _error); break;
  }
}

bool ScriptedAdNetwork::IsReady(AdFormat format, const std::string&) const { return Slot(format).ready; }

void ScriptedAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  Record("show", format);
  FormatSlot& slot = Slot(format);
  // A show that isn't ready consumes no queued show outcome.
  if (!slot.ready) {
    Post(AdEventType::DisplayFailed, format, adUnitId, AdErrorCode::FullscreenAdNotReady);
    return;
  }
  ShowOutcome outcome = slot.defaultShow;
  if (!slot.shows.empty()) {
    outcome = slot.shows.front();
    slot.shows.pop_front();
  }
  // Cleared before the outcome is examined, so a failed display uses up the ad too.
  slot.ready = false;
  if (outcome == ShowOutcome::DisplayFail) {
    Post(AdEventType::DisplayFailed, format, adUnitId, AdErrorCode::AdDisplayFailed);
    return;
  }
  Post(AdEventType::Displayed, format, adUnitId);
  PostRevenue(format, adUnitId, kNetworkName, 0.0);
  // Earned matters only for rewarded ads; the reward is queued before Hidden, so a listener knows
  // of it when the ad closes.
  if (format == AdFormat::Rewarded && outcome == ShowOutcome::Earned) {
    Post(AdEventType::ReceivedReward, format, adUnitId);
  }
  Post(AdEventType::Hidden, format, adUnitId);
}

void ScriptedAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition) {
  _calls.push_back("create banner");
  _bannerId = adUnitId;
  FormatSlot& slot = Slot(AdFormat::Banner);
  // Banner creation draws from the same load script as Load(Banner), but is recorded as "create
  // banner".
  LoadOutcome outcome = slot.defaultLoad;
  if (!slot.loads.empty()) {
    outcome = slot.loads.front();
    slot.loads.pop_front();
  }
  PendingLoad load{AdFormat::Banner, adUnitId, outcome, _loadDelay};
  if (_loadDelay <= 0.0) {
    Answer(load);
  } else {
    _pending.push_back(std::move(load));
  }
}

void ScriptedAdNetwork::SetBannerWidth(const std::string&, float width) { _bannerWidth = width; }
void ScriptedAdNetwork::SetBannerBackgroundColor(const std::string&, Color) {}

void ScriptedAdNetwork::ShowBanner(const std::string&) {
  Record("show", AdFormat::Banner);
  _bannerVisible = true;
}

void ScriptedAdNetwork::HideBanner(const std::string&) {
  Record("hide", AdFormat::Banner);
  _bannerVisible = false;
}

// Reports the unit id of the format's last fill; MakeReady doesn't set one.
void ScriptedAdNetwork::Click(AdFormat format) { Post(AdEventType::Clicked, format, Slot(format).unitId); }

void ScriptedAdNetwork::RefreshBanner() { Post(AdEventType::Loaded, AdFormat::Banner, _bannerId); }
