#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/FileSystem.h"
#include "core/Log.h"

// Reading a catalogue file and keeping the loaded catalogue, shared by the three catalogues.
// Config has `static std::optional<Config> Parse(text, source, error)`.
template <class Config>
std::optional<Config> LoadCatalogueFile(const std::string& path, std::string& error) {
  std::string text;
  std::string readError;
  if (!FileSystem::ReadText(path, text, readError)) {
    error = path + ": " + readError;
    return std::nullopt;
  }
  return Config::Parse(text, path, error);
}

// The catalogue at `path`, read once; a file that fails is logged once and reads as empty.
template <class Config>
const Config& CachedCatalogue(const std::string& path, const char* what) {
  static std::map<std::string, Config> loaded;
  auto it = loaded.find(path);
  if (it == loaded.end()) {
    std::string error;
    std::optional<Config> config = LoadCatalogueFile<Config>(path, error);
    if (!config) {
      Log::Error(what, ": ", error, "; using an empty catalogue");
      config.emplace();
    }
    it = loaded.emplace(path, std::move(*config)).first;
  }
  return it->second;
}
