#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// Kinds of pickup. No behaviour depends on it; scenes may still name it.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class Item : std::int32_t {
  Coin = 0,
  Star = 1,
  Diamon = 2,
  Heart = 3,
  Apple = 4,
};

inline constexpr const char* kItemNames[] = {
    "Coin", "Star", "Diamon", "Heart", "Apple",
};
static_assert(std::size(kItemNames) == 5);

constexpr std::span<const char* const> EnumNamesOf(Item) { return kItemNames; }
