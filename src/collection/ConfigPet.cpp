/*
 * Builds the pet catalogue from JSON and looks entries up by pet or by unlock type. Load and
 * FromAssets both reach Parse through the shared file helpers, FromAssets keeping the result for
 * later calls. Parse accepts a text only when each entry passes, including a tie between Id and
 * TypePet. Results of Find and Query point into TotalPet and must not outlive it.
 */
#include "collection/ConfigPet.h"

#include <map>
#include <set>

#include "collection/CatalogueFiles.h"
#include "collection/CatalogueQuery.h"
#include "collection/CatalogueReader.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/SceneManager.h"

std::optional<ConfigPet> ConfigPet::Load(const std::string& path, std::string& error) {
  return LoadCatalogueFile<ConfigPet>(path, error);
}

std::optional<ConfigPet> ConfigPet::Parse(const std::string& text, const std::string& source, std::string& error) {
  CatalogueReader reader(source, "TotalPet");
  if (!reader.Open(text)) {
    error = reader.error();
    return std::nullopt;
  }
  ConfigPet config;
  std::set<int> seen;
  for (size_t i = 0; i < reader.count(); ++i) {
    Pet e;
    // Reads run before the tests that use their values, and the first failure skips the rest, so
    // the set records a pet only after its other fields have passed this chain.
    const bool ok = reader.BeginEntry(i, {"PetName", "TypeOpen", "TypePet", "Id", "Price"}) &&
                    reader.String("PetName", e.PetName) && reader.Enum("TypeOpen", e.TypeOpen) &&
                    reader.Enum("TypePet", e.TypePet) && reader.Int("Id", e.Id) && reader.Int("Price", e.Price) &&
                    (e.Price >= 0 || reader.Fail("Price", "must be 0 or more, got " + std::to_string(e.Price))) &&
                    (seen.insert(static_cast<int>(e.TypePet)).second ||
                     reader.Fail("TypePet", ToString(e.TypePet) + " is listed twice"));
    if (!ok) {
      error = reader.error();
      return std::nullopt;
    }
    // Id has to repeat the enum's number: a pet whose TypePet is 4 must carry Id 4. The reader is
    // still on this entry, so Fail names the right index.
    if (e.Id != static_cast<int>(e.TypePet)) {
      reader.Fail("Id", "must equal TypePet (" + std::to_string(static_cast<int>(e.TypePet)) + " for " +
                            ToString(e.TypePet) + "), got " + std::to_string(e.Id));
      error = reader.error();
      return std::nullopt;
    }
    config.TotalPet.push_back(std::move(e));
  }
  return config;
}

std::string ConfigPet::AssetPath() { return FileSystem::Join(SceneManager::assetsDir(), "catalogues/pets.json"); }

const ConfigPet& ConfigPet::FromAssets() { return CachedCatalogue<ConfigPet>(AssetPath(), "pet catalogue"); }

const Pet* ConfigPet::Find(PetTypes value) const {
  for (const Pet& e : TotalPet) {
    if (e.TypePet == value) return &e;
  }
  return nullptr;
}

std::vector<const Pet*> ConfigPet::Query(UnlockTypes type) const { return QueryByUnlock(TotalPet, type); }
