#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The material tag of a hittable level object.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class TAG : std::int32_t {
  None = 0,
  Stone = 1,
};

inline constexpr const char* kTAGNames[] = {
    "None",
    "Stone",
};
static_assert(std::size(kTAGNames) == 2);

constexpr std::span<const char* const> EnumNamesOf(TAG) { return kTAGNames; }
