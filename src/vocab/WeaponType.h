#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The weapons. The value names are part of the saved format ("weapon-opened-" + name).
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class WeaponType : std::int32_t {
  Default = 0,
  Wp1 = 1,
  Wp2 = 2,
  Wp3 = 3,
  Wp4 = 4,
  Wp5 = 5,
  Wp6 = 6,
  Wp7 = 7,
  Wp8 = 8,
  Wp9 = 9,
  Wp10 = 10,
  Wp11 = 11,
  Wp12 = 12,
};

inline constexpr const char* kWeaponTypeNames[] = {
    "Default", "Wp1", "Wp2", "Wp3", "Wp4", "Wp5", "Wp6", "Wp7", "Wp8", "Wp9", "Wp10", "Wp11", "Wp12",
};
static_assert(std::size(kWeaponTypeNames) == 13);

constexpr std::span<const char* const> EnumNamesOf(WeaponType) { return kWeaponTypeNames; }
