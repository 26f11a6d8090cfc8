#pragma once
#include <string>

// The vocabulary shared by every ad network and the ads manager.

// The four kinds of ad unit.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// Why a load or a display failed; sent to analytics by its name.
enum class AdErrorCode {
  Unspecified,
  NoFill,
  AdLoadFailed,
  NetworkError,
  NetworkTimeout,
  NoNetwork,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
  AdDisplayFailed,
};

// What a network reports. Events reach the listener on the main thread, from AdNetwork::Update.
enum class AdEventType {
  SdkInitialized,
  Loaded,
  LoadFailed,
  DisplayFailed,
  Displayed,
  Clicked,
  Hidden,
  ReceivedReward,
  RevenuePaid,
};

// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

// What a network tells about a served ad (the revenue report reads it).
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string adFormat;  // the format's name, e.g. "REWARDED"
  double revenue = 0.0;  // in US dollars
};

struct AdEvent {
  AdEventType type = AdEventType::SdkInitialized;
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  AdErrorCode error = AdErrorCode::Unspecified;  // LoadFailed and DisplayFailed only
  AdInfo info;
};

// "INTER", "REWARDED", "BANNER", "APPOPEN".
const char* AdFormatName(AdFormat format);
// The enumerator's name: "NoFill", "NetworkError", ...
const char* AdErrorCodeName(AdErrorCode code);
const char* AdEventTypeName(AdEventType type);
