#pragma once
#include <string>

// A prefab instance in a scene text: {"prefab": `prefab`, "position": [x, y]} followed by
// `members`, more members of the object (`"name": "Pad"`, `"override": {...}`), when given.
inline std::string PlacedPrefab(const std::string& prefab, float x, float y, const std::string& members = "") {
  return R"({"prefab": ")" + prefab + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]" +
         (members.empty() ? "" : ", " + members) + "}";
}

// The same with an override object text (`{"": {"SpikeCtrl": {...}}}`), when given.
inline std::string PlacedPrefabWith(const std::string& prefab, float x, float y, const std::string& overrides = "") {
  return PlacedPrefab(prefab, x, y, overrides.empty() ? "" : R"("override": )" + overrides);
}
