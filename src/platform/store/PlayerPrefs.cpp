/*
 * Forwards each settings call to the store set by SetStore, or to an in-memory store when there is
 * none. The choice is made afresh on every call, so a change of store takes effect at once.
 */
#include "store/PlayerPrefs.h"

#include "store/SettingsStore.h"

namespace {

SettingsStore* gStore = nullptr;

// A store that is never opened is a plain in-memory map with the same read rules.
SettingsStore& Memory() {
  static SettingsStore memory;
  return memory;
}

SettingsStore& Current() { return gStore ? *gStore : Memory(); }

}  // namespace

// No values are carried across: what was written to memory stays there and is seen again after
// SetStore(nullptr).
void PlayerPrefs::SetStore(SettingsStore* store) { gStore = store; }

SettingsStore* PlayerPrefs::store() { return gStore; }

int PlayerPrefs::GetInt(const std::string& key, int def) { return Current().GetInt(key, def); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float def) { return Current().GetFloat(key, def); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Current().GetString(key, def);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Current().HasKey(key); }

void PlayerPrefs::BeginBatch() { Current().BeginBatch(); }

void PlayerPrefs::EndBatch() { Current().EndBatch(); }

void PlayerPrefs::ResetMemory() {
  // Uses Memory() rather than Current(), so a store that is set keeps its keys.
  SettingsStore& memory = Memory();
  for (const std::string& key : memory.Keys()) memory.DeleteKey(key);
}
