#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// How a hero, weapon, pet or band step is obtained. Premium items are owned from the start with
// no key written; Other is only a query value (Spin, Daily_Reward and Premium together).
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class UnlockTypes : std::int32_t {
  Free = 0,
  Coin = 1,
  Ads = 2,
  Spin = 3,
  Daily_Reward = 4,
  Level = 5,
  Premium = 6,
  Other = 7,
};

inline constexpr const char* kUnlockTypesNames[] = {
    "Free", "Coin", "Ads", "Spin", "Daily_Reward", "Level", "Premium", "Other",
};
static_assert(std::size(kUnlockTypesNames) == 8);

constexpr std::span<const char* const> EnumNamesOf(UnlockTypes) { return kUnlockTypesNames; }
