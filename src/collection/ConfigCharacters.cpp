/*
 * Turns the hero catalogue's JSON into a list of checked entries and answers lookups on it.
 * FromAssets goes through a cache kept by path, which fills itself with the same helper as Load
 * and so ends in Parse. Parse is all or nothing: one bad entry drops the whole catalogue. The
 * lookups return pointers into TotalSkins, so these hold only while that list is neither changed
 * nor destroyed.
 */
#include "collection/ConfigCharacters.h"

#include <map>
#include <set>

#include "collection/CatalogueFiles.h"
#include "collection/CatalogueQuery.h"
#include "collection/CatalogueReader.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/SceneManager.h"

std::optional<ConfigCharacters> ConfigCharacters::Load(const std::string& path, std::string& error) {
  return LoadCatalogueFile<ConfigCharacters>(path, error);
}

std::optional<ConfigCharacters> ConfigCharacters::Parse(const std::string& text, const std::string& source,
                                                        std::string& error) {
  CatalogueReader reader(source, "TotalSkins");
  if (!reader.Open(text)) {
    error = reader.error();
    return std::nullopt;
  }
  ConfigCharacters config;
  std::set<int> seen;
  for (size_t i = 0; i < reader.count(); ++i) {
    SkinCharacter e;
    // The chain stops at the first false, so the reader's error belongs to that step. BeginEntry
    // comes first because the reads need an open entry, and the duplicate test needs TypeHero
    // already read. Fail returns false, which lets it end a failed test; Price 0 passes, -1 does
    // not.
    const bool ok = reader.BeginEntry(i, {"HeroName", "TypeOpen", "TypeHero", "Id", "Price"}) &&
                    reader.String("HeroName", e.HeroName) && reader.Enum("TypeOpen", e.TypeOpen) &&
                    reader.Enum("TypeHero", e.TypeHero) && reader.Int("Id", e.Id) && reader.Int("Price", e.Price) &&
                    (e.Price >= 0 || reader.Fail("Price", "must be 0 or more, got " + std::to_string(e.Price))) &&
                    (seen.insert(static_cast<int>(e.TypeHero)).second ||
                     reader.Fail("TypeHero", ToString(e.TypeHero) + " is listed twice"));
    if (!ok) {
      error = reader.error();
      return std::nullopt;
    }
    config.TotalSkins.push_back(std::move(e));
  }
  return config;
}

std::string ConfigCharacters::AssetPath() {
  return FileSystem::Join(SceneManager::assetsDir(), "catalogues/heroes.json");
}

const ConfigCharacters& ConfigCharacters::FromAssets() {
  return CachedCatalogue<ConfigCharacters>(AssetPath(), "hero catalogue");
}

const SkinCharacter* ConfigCharacters::Find(HeroType value) const {
  for (const SkinCharacter& e : TotalSkins) {
    if (e.TypeHero == value) return &e;
  }
  return nullptr;
}

std::vector<const SkinCharacter*> ConfigCharacters::Query(UnlockTypes type) const {
  return QueryByUnlock(TotalSkins, type);
}

const SkinCharacter* ConfigCharacters::FindLevelHero(int level) const {
  // The match is exact: level 10 finds a Price of 10, not one of 8.
  for (const SkinCharacter& e : TotalSkins) {
    if (e.TypeOpen == UnlockTypes::Level && e.Price == level) return &e;
  }
  return nullptr;
}
