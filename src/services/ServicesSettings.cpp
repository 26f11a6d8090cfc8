/*
 * Builds the service settings from a JSON file and the environment, and holds the one copy the
 * program reads. A single table ties the file keys and variable names to struct members. Load
 * walks it once for the file and once for the environment, so the later pass overwrites. Load only
 * returns its result; Current gives it out after Set has stored it.
 */
#include "services/ServicesSettings.h"
#include "core/JsonText.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/FileSystem.h"
#include "core/Log.h"

namespace {

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
ServicesSettings& Stored() {
  static ServicesSettings settings;
  return settings;
}

struct Entry {
  const char* fileKey;
  const char* envName;
  // Pointer to the member to fill; Load leaves a setting without a table entry at its default.
  std::string ServicesSettings::*field;
};

const Entry kEntries[] = {
    {"ads_sdk_key", "STICKRUN_ADS_SDK_KEY", &ServicesSettings::adsSdkKey},
    {"ad_interstitial_id", "STICKRUN_AD_INTERSTITIAL_ID", &ServicesSettings::interstitialId},
    {"ad_rewarded_id", "STICKRUN_AD_REWARDED_ID", &ServicesSettings::rewardedId},
    {"ad_banner_id", "STICKRUN_AD_BANNER_ID", &ServicesSettings::bannerId},
    {"ad_app_open_id", "STICKRUN_AD_APP_OPEN_ID", &ServicesSettings::appOpenId},
    {"attribution_key", "STICKRUN_ATTRIBUTION_KEY", &ServicesSettings::attributionKey},
    {"remote_config_url", "STICKRUN_REMOTE_CONFIG_URL", &ServicesSettings::remoteConfigUrl},
    {"analytics_endpoint", "STICKRUN_ANALYTICS_ENDPOINT", &ServicesSettings::analyticsEndpoint},
    {"generation_url", "STICKRUN_GENERATION_URL", &ServicesSettings::generationUrl},
    {nullptr, "STICKRUN_GENERATION_API_KEY", &ServicesSettings::generationApiKey},
};

}  // namespace

ServicesSettings ServicesSettings::Load(const std::string& dataFolder,
                                        const std::function<const char*(const char*)>& getenv) {
  ServicesSettings s;
  const std::string path = FileSystem::Join(dataFolder, kFileName);
  if (!dataFolder.empty() && FileSystem::Exists(path)) {
    std::string text;
    std::string error;
    if (!FileSystem::ReadText(path, text, error)) {
      Log::Warning("services settings: cannot read \"", path, "\": ", error);
    } else {
      std::string parseError;
      // A failed parse becomes a JSON null, which the object test below rejects like any other
      // wrong shape.
      const nlohmann::json doc = JsonText::Parse(text, parseError).value_or(nlohmann::json());
      if (!doc.is_object()) {
        Log::Warning("services settings: \"", path, "\" is not a JSON object; ignored");
      } else {
        for (const Entry& e : kEntries) {
          // The null test comes first because an environment-only entry has no key to look up.
          if (!e.fileKey || !doc.contains(e.fileKey)) continue;
          const auto& v = doc[e.fileKey];
          if (v.is_string()) {
            s.*e.field = v.get<std::string>();
          } else {
            // The value itself is not shown: it may be a secret.
            Log::Warning("services settings: \"", path, "\": \"", e.fileKey, "\" is not text; ignored");
          }
        }
      }
    }
  }
  for (const Entry& e : kEntries) {
    const char* value = getenv ? getenv(e.envName) : std::getenv(e.envName);
    // An empty variable counts as unset, so it cannot blank a value taken from the file.
    if (value && *value) s.*e.field = value;
  }
  return s;
}

const ServicesSettings& ServicesSettings::Current() { return Stored(); }
void ServicesSettings::Set(ServicesSettings settings) { Stored() = std::move(settings); }
