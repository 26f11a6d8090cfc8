#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The path shape of an elevator.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class Direction : std::int32_t {
  Vertical = 0,
  Horizontal = 1,
  Circle = 2,
};

inline constexpr const char* kDirectionNames[] = {
    "Vertical",
    "Horizontal",
    "Circle",
};
static_assert(std::size(kDirectionNames) == 3);

constexpr std::span<const char* const> EnumNamesOf(Direction) { return kDirectionNames; }
