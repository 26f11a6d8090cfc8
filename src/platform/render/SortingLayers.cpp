/*
 * Keeps one list of layer names for the whole program and turns a name into its position there,
 * which is its drawing order. SetNames swaps the list, forgets which unknown names were logged and
 * raises the version, so cached indices can be looked up again.
 */
#include "SortingLayers.h"

#include <set>

#include "core/Log.h"

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names = {"Background", "Default", "Foreground", "Effects", "UI"};
  return names;
}
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
unsigned gVersion = 1;
}  // namespace

unsigned SortingLayers::version() { return gVersion; }

int SortingLayers::IndexOf(std::string_view name) {
  const std::vector<std::string>& names = List();
  // Stays 0 if the list has no "Default", so unknown names then sort with the first layer.
  int fallback = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
    if (names[i] == "Default") fallback = static_cast<int>(i);
  }
  if (name.empty()) return fallback;
  if (Reported().insert(std::string(name)).second) {
    Log::Warning("render: unknown sorting layer \"" + std::string(name) + "\"; drawn in \"Default\"");
  }
  return fallback;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (names.empty()) names = {"Background", "Default", "Foreground", "Effects", "UI"};
  List() = std::move(names);
  Reported().clear();
  ++gVersion;
}
