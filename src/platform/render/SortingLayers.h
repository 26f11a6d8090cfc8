#pragma once
#include <string>
#include <string_view>
#include <vector>

// The named sorting layers, drawn in list order (later layers on top). The default list is
// "Background", "Default", "Foreground", "Effects", "UI". An unknown name sorts as "Default"
// and is logged once per name.
class SortingLayers {
 public:
  static int IndexOf(std::string_view name);
  static const std::vector<std::string>& Names();
  // Replaces the list (project settings); an empty list restores the default.
  static void SetNames(std::vector<std::string> names);
  static void ResetNames() { SetNames({}); }
  // Bumped by SetNames, so cached indices know to look again.
  static unsigned version();
};
