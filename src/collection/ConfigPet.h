#pragma once
#include <optional>
#include <string>
#include <vector>

#include "collection/Pet.h"

// The pet catalogue: read-only data, in display order. Loaded from
// assets/catalogues/pets.json, a JSON object {"TotalPet": [entry, ...]} whose entries hold
// exactly the fields of Pet, enumeration values by name.
class ConfigPet {
 public:
  std::vector<Pet> TotalPet;

  // Reads a catalogue file; nullopt with a message naming the file, the entry index and the
  // field on any fault (bad JSON, a missing, unknown or mistyped field, an unknown value name,
  // a negative Price, a pet listed twice, an Id other than TypePet).
  static std::optional<ConfigPet> Load(const std::string& path, std::string& error);
  static std::optional<ConfigPet> Parse(const std::string& text, const std::string& source, std::string& error);

  // The catalogue of the assets folder, read once per assets folder. When it cannot be read the
  // fault is logged once and the catalogue is empty.
  static const ConfigPet& FromAssets();
  static std::string AssetPath();

  // The entry of a pet, or nullptr.
  const Pet* Find(PetTypes value) const;
  // The shops' tab query (see QueryByUnlock).
  std::vector<const Pet*> Query(UnlockTypes type) const;
};
