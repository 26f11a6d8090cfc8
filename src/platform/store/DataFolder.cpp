/*
 * Picks the data folder, trims trailing slashes but keeps a lone "/", and makes sure the folder
 * exists.
 */
#include "store/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <system_error>

#include "core/Log.h"

std::string DataFolder::Resolve(const std::string& dataDirArg) {
  std::string dir = dataDirArg;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("", "stickrun");
    if (!pref) {
      Log::Error("data folder: no per-user folder available (", SDL_GetError(), "); use --data-dir");
      return "";
    }
    // Copied into the string first, because SDL's buffer is released on the next line.
    dir = pref;
    SDL_free(pref);
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The second check rejects a path that exists but isn't a folder.
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Log::Error("data folder: cannot create ", dir, " (", ec ? ec.message() : "not a folder", ")");
    return "";
  }
  return dir;
}
