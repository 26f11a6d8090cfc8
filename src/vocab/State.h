#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The hero's state. The player controller owns the transitions; no state change is accepted
// while in Finish.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class State : std::int32_t {
  Idle = 0,
  Move = 1,
  Jump = 2,
  Dead = 3,
  Finish = 4,
  WallJump = 5,
  StandDanger = 6,
  Fly = 7,
  Push = 8,
  Attack = 9,
  BeHit = 10,
  Coasted = 11,
};

inline constexpr const char* kStateNames[] = {
    "Idle", "Move", "Jump", "Dead", "Finish", "WallJump", "StandDanger", "Fly", "Push", "Attack", "BeHit", "Coasted",
};
static_assert(std::size(kStateNames) == 12);

constexpr std::span<const char* const> EnumNamesOf(State) { return kStateNames; }
