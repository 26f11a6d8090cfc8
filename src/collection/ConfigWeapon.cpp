/*
 * Builds the weapon catalogue from JSON and serves lookups from memory. A path leads through the
 * shared file helper to Parse, which drives a CatalogueReader over the list and gives up on the
 * first fault. FromAssets works out the path on each call, so a changed assets folder leads to a
 * different cached catalogue. Find and Query hand out pointers into TotalWeapon, owned by the
 * catalogue.
 */
#include "collection/ConfigWeapon.h"

#include <map>
#include <set>

#include "collection/CatalogueFiles.h"
#include "collection/CatalogueQuery.h"
#include "collection/CatalogueReader.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/SceneManager.h"

std::optional<ConfigWeapon> ConfigWeapon::Load(const std::string& path, std::string& error) {
  return LoadCatalogueFile<ConfigWeapon>(path, error);
}

std::optional<ConfigWeapon> ConfigWeapon::Parse(const std::string& text, const std::string& source,
                                                std::string& error) {
  CatalogueReader reader(source, "TotalWeapon");
  if (!reader.Open(text)) {
    error = reader.error();
    return std::nullopt;
  }
  ConfigWeapon config;
  // Holds the TypeWeapon numbers met so far; insert reports false for a repeat, which turns the
  // second listing into an error.
  std::set<int> seen;
  for (size_t i = 0; i < reader.count(); ++i) {
    Weapon e;
    const bool ok = reader.BeginEntry(i, {"WeaponName", "TypeOpen", "TypeWeapon", "Id", "Price"}) &&
                    reader.String("WeaponName", e.WeaponName) && reader.Enum("TypeOpen", e.TypeOpen) &&
                    reader.Enum("TypeWeapon", e.TypeWeapon) && reader.Int("Id", e.Id) && reader.Int("Price", e.Price) &&
                    (e.Price >= 0 || reader.Fail("Price", "must be 0 or more, got " + std::to_string(e.Price))) &&
                    (seen.insert(static_cast<int>(e.TypeWeapon)).second ||
                     reader.Fail("TypeWeapon", ToString(e.TypeWeapon) + " is listed twice"));
    if (!ok) {
      error = reader.error();
      return std::nullopt;
    }
    config.TotalWeapon.push_back(std::move(e));
  }
  // A list with no entries is valid and gives an empty catalogue, not nullopt.
  return config;
}

std::string ConfigWeapon::AssetPath() { return FileSystem::Join(SceneManager::assetsDir(), "catalogues/weapons.json"); }

const ConfigWeapon& ConfigWeapon::FromAssets() {
  return CachedCatalogue<ConfigWeapon>(AssetPath(), "weapon catalogue");
}

const Weapon* ConfigWeapon::Find(WeaponType value) const {
  for (const Weapon& e : TotalWeapon) {
    if (e.TypeWeapon == value) return &e;
  }
  return nullptr;
}

std::vector<const Weapon*> ConfigWeapon::Query(UnlockTypes type) const { return QueryByUnlock(TotalWeapon, type); }
