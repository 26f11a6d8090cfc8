/*
 * Turns the ad enums into fixed text through plain switches, returning string literals that
 * callers need not free. The format name also fills the adFormat field of the events that
 * AdNetwork posts.
 */
#include "sdk/AdTypes.h"

const char* AdFormatName(AdFormat format) {
  // Without a default label a compiler can warn when a new enumerator has no case; the return
  // after the switch catches values outside the enum.
  switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  return "UNKNOWN";
}

const char* AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    case AdErrorCode::NoNetwork: return "NoNetwork";
    case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
  }
  // A value outside the enum reads the same as Unspecified, so the two can't be told apart by
  // name.
  return "Unspecified";
}

const char* AdEventTypeName(AdEventType type) {
  switch (type) {
    case AdEventType::SdkInitialized: return "sdk initialized";
    case AdEventType::Loaded: return "loaded";
    case AdEventType::LoadFailed: return "load failed";
    case AdEventType::DisplayFailed: return "display failed";
    case AdEventType::Displayed: return "displayed";
    case AdEventType::Clicked: return "clicked";
    case AdEventType::Hidden: return "hidden";
    case AdEventType::ReceivedReward: return "received reward";
    case AdEventType::RevenuePaid: return "revenue paid";
  }
  return "unknown";
}
