#pragma once
#include <string>

// The player's data folder: the settings store, the log and the analytics files live here.
class DataFolder {
 public:
  // Returns dataDirArg (the --data-dir value) when not empty, otherwise the platform's per-user
  // application folder for "stickrun" (e.g. ~/.local/share/stickrun on Linux). The folder is
  // created if missing. Returns "" (logged) if it can't be found or created. No trailing slash.
  static std::string Resolve(const std::string& dataDirArg);
};
