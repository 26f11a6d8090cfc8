/*
 * Simulates an ad network with timers. Load and CreateBanner queue a pending load, Advance counts
 * it down and marks the format ready, and Show spends that readiness to put one ad in _showing.
 * Advance then ages the ad until its reward or close time, and Close clears it. Each outcome is
 * posted as an event, so listeners hear of it only from Update.
 */
#include "sdk/HouseAdNetwork.h"

#include <algorithm>

namespace {
// The enum's order is the index into _ready, which has four entries; a fifth format needs a larger
// array.
size_t Index(AdFormat format) { return static_cast<size_t>(format); }
}  // namespace

void HouseAdNetwork::Initialize() { Post(AdEventType::SdkInitialized, AdFormat::Interstitial, ""); }

void HouseAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  // Banners load through CreateBanner, and a format that is already ready gets no second Loaded
  // event.
  if (format == AdFormat::Banner || _ready[Index(format)]) return;
  // A unit already loading answers once, as an SDK does.
  for (const PendingLoad& p : _pending) {
    if (p.format == format) return;
  }
  _pending.push_back({format, adUnitId, kLoadSeconds});
}

bool HouseAdNetwork::IsReady(AdFormat format, const std::string&) const { return _ready[Index(format)]; }

void HouseAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  if (format == AdFormat::Banner) return;
  if (_showing) {
    Post(AdEventType::DisplayFailed, format, adUnitId, AdErrorCode::FullscreenAdAlreadyShowing);
    return;
  }
  if (!_ready[Index(format)]) {
    Post(AdEventType::DisplayFailed, format, adUnitId, AdErrorCode::FullscreenAdNotReady);
    return;
  }
  // Readiness is spent on showing, so the next ad of this format needs a new Load.
  _ready[Index(format)] = false;
  _showing = Showing{format, adUnitId, 0.0, false, ++_serial};
  Post(AdEventType::Displayed, format, adUnitId);
  // A house ad earns nothing; the revenue report still runs with a zero value.
  PostRevenue(format, adUnitId, kNetworkName, 0.0);
}

double HouseAdNetwork::SecondsLeft() const {
  if (!_showing) return 0.0;
  // An interstitial 2 seconds in has 3 - 2 = 1 second left; the clamp keeps the result at 0
  // afterwards.
  const double total = _showing->format == AdFormat::Rewarded ? kRewardedSeconds : kClosableAfterSeconds;
  return std::max(0.0, total - _showing->elapsed);
}

bool HouseAdNetwork::CanClose() const {
  if (!_showing) return false;
  // A rewarded ad can always be closed; before the end of its countdown that forfeits the reward.
  return _showing->format == AdFormat::Rewarded || SecondsLeft() <= 0.0;
}

bool HouseAdNetwork::Close() {
  if (!CanClose()) return false;
  // The copy must come before reset(), which destroys the format and unit id that the Hidden event
  // needs.
  const Showing closed = *_showing;
  _showing.reset();
  Post(AdEventType::Hidden, closed.format, closed.adUnitId);
  return true;
}

void HouseAdNetwork::Click() {
  if (_showing) Post(AdEventType::Clicked, _showing->format, _showing->adUnitId);
}

void HouseAdNetwork::Advance(double seconds) {
  // Negative time would lengthen the waits and rewind the countdown.
  if (seconds < 0.0) seconds = 0.0;
  // A 0.6 second load stepped by 0.25 falls to 0.35, 0.10 and -0.15, so it answers on the third
  // step.
  for (PendingLoad& p : _pending) p.remaining -= seconds;
  std::vector<PendingLoad> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    if (it->remaining <= 0.0) {
      due.push_back(std::move(*it));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const PendingLoad& p : due) {
    if (p.format == AdFormat::Banner) {
      _bannerLoaded = true;
    } else {
      _ready[Index(p.format)] = true;
    }
    Post(AdEventType::Loaded, p.format, p.unitId);
  }
  if (_showing) {
    _showing->elapsed += seconds;
    // The rewarded flag limits this to one reward per ad, since elapsed keeps growing until Close.
    if (_showing->format == AdFormat::Rewarded && !_showing->rewarded && _showing->elapsed >= kRewardedSeconds) {
      _showing->rewarded = true;
      Post(AdEventType::ReceivedReward, AdFormat::Rewarded, _showing->adUnitId);
    }
  }
}

void HouseAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition) {
  _bannerId = adUnitId;
  _pending.push_back({AdFormat::Banner, adUnitId, kLoadSeconds});
}

void HouseAdNetwork::SetBannerWidth(const std::string&, float width) { _bannerWidth = width; }
void HouseAdNetwork::SetBannerBackgroundColor(const std::string&, Color color) { _bannerBackground = color; }
// Only records the wish: bannerVisible() also needs the load to finish, so the two may come in
// either order.
void HouseAdNetwork::ShowBanner(const std::string&) { _bannerShown = true; }
void HouseAdNetwork::HideBanner(const std::string&) { _bannerShown = false; }
