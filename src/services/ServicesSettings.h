#pragma once
#include <functional>
#include <string>

// The settings of the outside services: secrets and addresses, none of them in the repository.
// Each comes from an environment variable, else from "services.json" in the data folder, else
// its default (empty: the service runs locally or not at all). Secrets are never logged.
//
//   key in services.json    environment variable            what
//   "ads_sdk_key"           STICKRUN_ADS_SDK_KEY            ad mediation SDK key (secret)
//   "ad_interstitial_id"    STICKRUN_AD_INTERSTITIAL_ID     ad unit ids
//   "ad_rewarded_id"        STICKRUN_AD_REWARDED_ID
//   "ad_banner_id"          STICKRUN_AD_BANNER_ID
//   "ad_app_open_id"        STICKRUN_AD_APP_OPEN_ID
//   "attribution_key"       STICKRUN_ATTRIBUTION_KEY        attribution developer key (secret)
//   "remote_config_url"     STICKRUN_REMOTE_CONFIG_URL      remote configuration document
//   "analytics_endpoint"    STICKRUN_ANALYTICS_ENDPOINT     launch report address (full URL)
//   "generation_url"        STICKRUN_GENERATION_URL         image generation service address
//   (environment only)      STICKRUN_GENERATION_API_KEY     its API key (secret)
struct ServicesSettings {
  static constexpr const char* kFileName = "services.json";

  std::string adsSdkKey;
  std::string interstitialId;
  std::string rewardedId;
  std::string bannerId;
  std::string appOpenId;
  std::string attributionKey;
  std::string remoteConfigUrl;
  std::string analyticsEndpoint;
  std::string generationUrl;
  std::string generationApiKey;

  // Reads the file in `dataFolder` (absent: fine; malformed or a value not text: one warning,
  // that key or file ignored) and then the environment through `getenv` (the process's by
  // default), which wins over the file.
  static ServicesSettings Load(const std::string& dataFolder,
                               const std::function<const char*(const char*)>& getenv = {});

  // The program's settings (defaults until Set).
  static const ServicesSettings& Current();
  static void Set(ServicesSettings settings);
};
