#pragma once
#include <optional>
#include <string>
#include <vector>

#include "collection/Weapon.h"

// The weapon catalogue: read-only data, in display order. Loaded from
// assets/catalogues/weapons.json, a JSON object {"TotalWeapon": [entry, ...]} whose entries hold
// exactly the fields of Weapon, enumeration values by name.
class ConfigWeapon {
 public:
  std::vector<Weapon> TotalWeapon;

  // Reads a catalogue file; nullopt with a message naming the file, the entry index and the
  // field on any fault (bad JSON, a missing, unknown or mistyped field, an unknown value name,
  // a negative Price, a weapon listed twice).
  static std::optional<ConfigWeapon> Load(const std::string& path, std::string& error);
  static std::optional<ConfigWeapon> Parse(const std::string& text, const std::string& source, std::string& error);

  // The catalogue of the assets folder, read once per assets folder. When it cannot be read the
  // fault is logged once and the catalogue is empty.
  static const ConfigWeapon& FromAssets();
  static std::string AssetPath();

  // The entry of a weapon, or nullptr.
  const Weapon* Find(WeaponType value) const;
  // The shops' tab query (see QueryByUnlock).
  std::vector<const Weapon*> Query(UnlockTypes type) const;
};
