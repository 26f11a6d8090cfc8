#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/Options.h"
#include "core/Application.h"
#include "device/Device.h"
#include "sdk/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/JsonLinesAnalytics.h"
#include "services/JsonLinesAttribution.h"
#include "services/ServicesSettings.h"
#include "store/PlayerPrefs.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  std::string error;
  if (!Options::Parse(args, options, error)) {
    std::fprintf(stderr, "stickrun: %s\n", error.c_str());
    return 2;
  }
  if (options.showHelp) {
    std::fputs(Options::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("stickrun %s\n", STICKRUN_VERSION);
    return 0;
  }
  std::unique_ptr<JsonLinesAnalytics> analytics;
  std::unique_ptr<JsonLinesAttribution> attribution;
  std::unique_ptr<AdNetwork> ads;
  GameLoop::Hooks hooks;
  hooks.storeReady = [&](const Options& o) {
    // --level N: the level to start at on a fresh store.
    if (o.level && !PlayerPrefs::HasKey("level")) PlayerPrefs::SetInt("level", *o.level);
    const std::string data = Application::persistentDataPath();
    ServicesSettings settings = ServicesSettings::Load(data);
    if (!o.remoteConfig.empty()) settings.remoteConfigUrl = o.remoteConfig;
    ServicesSettings::Set(std::move(settings));
    analytics = std::make_unique<JsonLinesAnalytics>(data);
    Analytics::SetInstance(analytics.get());
    attribution = std::make_unique<JsonLinesAttribution>(data);
    Attribution::SetInstance(attribution.get());
    // Reachability: --offline forces it off; a headless run is otherwise online, so that it
    // plays the same on every machine; a window asks the device.
    if (o.offline) {
      Device::ForceReachability(false);
    } else if (o.headless) {
      Device::ForceReachability(true);
    }
    // House ads in a window, automatic answers headless, unless --ads says otherwise.
    ads = AdNetwork::Create(!o.ads.empty() ? o.ads : o.headless ? "auto" : "house");
    AdNetwork::SetCurrent(ads.get());
  };
  const int status = GameLoop::Run(options, hooks);
  AdNetwork::SetCurrent(nullptr);
  Attribution::SetInstance(nullptr);
  Analytics::SetInstance(nullptr);
  return status;
}
