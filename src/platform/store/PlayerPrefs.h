#pragma once
#include <string>

class SettingsStore;

// The game's door to its saved settings: static calls over the process-wide current store,
// e.g. PlayerPrefs::GetInt("level", 0). A missing key, or one stored with another type, reads as
// the default passed. With no store set (tests, tools) values live in an in-memory map for the
// life of the process. Main thread only.
class PlayerPrefs {
 public:
  // The store is not owned and must outlive its use here; nullptr returns to the memory map.
  static void SetStore(SettingsStore* store);
  // The current store; nullptr when the memory map is in use.
  static SettingsStore* store();

  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  // Writes between these commit together (see SettingsStore::BeginBatch); prefer StoreBatch.
  static void BeginBatch();
  static void EndBatch();

  // Empties the in-memory map (tests); a set store is not touched.
  static void ResetMemory();
};
