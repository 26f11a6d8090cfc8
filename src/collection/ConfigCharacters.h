#pragma once
#include <optional>
#include <string>
#include <vector>

#include "collection/SkinCharacter.h"

// The hero catalogue: read-only data, in display order. Loaded from
// assets/catalogues/heroes.json, a JSON object {"TotalSkins": [entry, ...]} whose entries hold
// exactly the fields of SkinCharacter, enumeration values by name.
class ConfigCharacters {
 public:
  std::vector<SkinCharacter> TotalSkins;

  // Reads a catalogue file; nullopt with a message naming the file, the entry index and the
  // field on any fault (bad JSON, a missing, unknown or mistyped field, an unknown value name,
  // a negative Price, a hero listed twice).
  static std::optional<ConfigCharacters> Load(const std::string& path, std::string& error);
  static std::optional<ConfigCharacters> Parse(const std::string& text, const std::string& source, std::string& error);

  // The catalogue of the assets folder, read once per assets folder. When it cannot be read the
  // fault is logged once and the catalogue is empty.
  static const ConfigCharacters& FromAssets();
  static std::string AssetPath();

  // The entry of a hero, or nullptr.
  const SkinCharacter* Find(HeroType value) const;
  // The shops' tab query (see QueryByUnlock).
  std::vector<const SkinCharacter*> Query(UnlockTypes type) const;
  // The first Level hero whose Price equals level, or nullptr (the reward-skin offer).
  const SkinCharacter* FindLevelHero(int level) const;
};
