#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The traversal move a sensor contact asks for: Ground climbs over a ledge, Climb climbs a wall,
// Monkey crosses monkey bars, Candle hangs from a ledge and pulls up, Dash slides under a low
// ceiling. Pendulum has its own grab call and no move uses Elevator; neither reaches the dispatcher.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class WallType : std::int32_t {
  Ground = 0,
  Climb = 1,
  Monkey = 2,
  Candle = 3,
  Pendulum = 4,
  Elevator = 5,
  Dash = 6,
};

inline constexpr const char* kWallTypeNames[] = {
    "Ground", "Climb", "Monkey", "Candle", "Pendulum", "Elevator", "Dash",
};
static_assert(std::size(kWallTypeNames) == 7);

constexpr std::span<const char* const> EnumNamesOf(WallType) { return kWallTypeNames; }
