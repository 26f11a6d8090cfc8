#pragma once
#include <nlohmann/json.hpp>
#include <string>

class GameObject;

// Prefab files (assets/prefabs/<Name>.json, one object each), read once and kept expanded.
// A template is a built, never-live object that Instantiate copies.
class PrefabLibrary {
 public:
  // The expanded data of a prefab, or null (with `error` set) when missing or malformed.
  static const nlohmann::json* Data(const std::string& name, std::string& error);
  static GameObject* Template(const std::string& name);
  // Instantiates a prefab by name into the active scene (or under parent). Null when missing.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  static void Clear();
};
