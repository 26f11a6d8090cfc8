#pragma once
#include <functional>

#include "app/Options.h"

class Engine;

// Runs the program: finds the game data and the data folder, opens the log and the settings
// store, seeds the random source, sets the clock, builds the engine and its systems, loads the
// start scene and runs frames (headless: exactly 1/60 s each) until the frame count, a quit
// request or the window closes; then writes the state dump and the screenshot.
class GameLoop {
 public:
  struct Hooks {
    // After the settings store is open, before any scene loads (the game applies --level here).
    std::function<void(const Options&)> storeReady;
  };
  // Returns the process exit status; problems are one clear line on stderr.
  static int Run(const Options& options, const Hooks& hooks);
  // The game data folder: the option, else "assets" next to the program, else the source tree's.
  static std::string FindAssets(const std::string& option);
};
