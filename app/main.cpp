#include <cstdio>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/Options.h"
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
  GameLoop::Hooks hooks;
  hooks.storeReady = [](const Options& o) {
    // --level N: the level to start at on a fresh store.
    if (o.level && !PlayerPrefs::HasKey("level")) PlayerPrefs::SetInt("level", *o.level);
  };
  return GameLoop::Run(options, hooks);
}
