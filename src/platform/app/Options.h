#pragma once
#include <optional>
#include <string>
#include <vector>

// The program's command line.
struct Options {
  bool headless = false;
  long long frames = -1;         // -1: run until quit (a headless run without --frames stops at once)
  std::string dataDir;           // "" = the per-user preference folder
  std::string assetsDir;         // "" = next to the program, else the source tree
  std::optional<unsigned> seed;  // headless default 1; window default from the time
  std::string clock;             // the simulated local date-time the run starts at
  std::string replay;
  std::string record;
  std::string dumpState;
  std::string trace;  // a JSON line of state every traceEvery frames (replay authoring)
  long long traceEvery = 10;
  std::vector<std::string> traceSections;  // empty: every section
  std::string screenshot;
  long long screenshotFrame = -1;  // -1: after the last frame
  std::optional<int> level;
  bool fullscreen = false;
  std::string renderer;  // SDL render driver ("software", "opengl", ...); "" = SDL's choice
  int width = 1280;
  int height = 720;
  std::string scene;         // start in this scene instead of "boot" (level design)
  std::string ads;           // "house", "auto" or "none"; "" = house in a window, auto headless
  std::string remoteConfig;  // the remote configuration address ("" = the settings' or the shipped one)
  bool offline = false;      // the device reports no internet access
  bool showVersion = false;
  bool showHelp = false;

  // Parses argv. On a bad option returns false with one clear line in `error`.
  static bool Parse(const std::vector<std::string>& args, Options& out, std::string& error);
  static std::string HelpText();
};
