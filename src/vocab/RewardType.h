#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// Which feature asked for a rewarded ad; its value name is sent to analytics.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class RewardType : std::int32_t {
  Unlock_Band = 0,
  Unlock_Pet = 1,
  Unlock_Hero = 2,
  X2_Coin = 3,
  Skip_Level = 4,
  Try_Skin = 5,
  Spin = 6,
  Chicken_Jocky = 7,
  Claim_Skin = 8,
  Get_Prize = 9,
};

inline constexpr const char* kRewardTypeNames[] = {
    "Unlock_Band", "Unlock_Pet", "Unlock_Hero",   "X2_Coin",    "Skip_Level",
    "Try_Skin",    "Spin",       "Chicken_Jocky", "Claim_Skin", "Get_Prize",
};
static_assert(std::size(kRewardTypeNames) == 10);

constexpr std::span<const char* const> EnumNamesOf(RewardType) { return kRewardTypeNames; }
