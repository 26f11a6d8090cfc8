#include <cstdio>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/Options.h"
#include "core/Application.h"
#include "services/Analytics.h"
#include "services/JsonLinesAnalytics.h"
#include "store/PlayerPrefs.h"
#include <memory>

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
  GameLoop::Hooks hooks;
  hooks.storeReady = [&analytics](const Options& o) {
    // --level N: the level to start at on a fresh store.
    if (o.level && !PlayerPrefs::HasKey("level")) PlayerPrefs::SetInt("level", *o.level);
    analytics = std::make_unique<JsonLinesAnalytics>(Application::persistentDataPath());
    Analytics::SetInstance(analytics.get());
  };
  const int status = GameLoop::Run(options, hooks);
  Analytics::SetInstance(nullptr);
  return status;
}
