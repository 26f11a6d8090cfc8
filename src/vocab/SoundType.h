#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The sound effects; the sound manager maps each to a clip.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class SoundType : std::int32_t {
  Click = 0,
  Fall = 1,
  Landed = 2,
  Portal = 3,
  Slime = 4,
  Claim = 5,
  CountCoin = 6,
  TNT = 7,
  Spin = 8,
  FireWork = 9,
  Jump = 10,
  ToolTip = 11,
  ChangeSkin = 12,
  CheckPoint = 13,
  Climb = 14,
  Spring = 15,
  Hurt = 16,
  Coin_Collect = 17,
  Coin_Collect_1 = 18,
  Door_Explosion = 19,
  LootBox_Open = 20,
  Sword_Attack = 21,
  Enemy_Dead = 22,
};

inline constexpr const char* kSoundTypeNames[] = {
    "Click", "Fall",         "Landed",         "Portal",         "Slime",        "Claim",        "CountCoin",  "TNT",
    "Spin",  "FireWork",     "Jump",           "ToolTip",        "ChangeSkin",   "CheckPoint",   "Climb",      "Spring",
    "Hurt",  "Coin_Collect", "Coin_Collect_1", "Door_Explosion", "LootBox_Open", "Sword_Attack", "Enemy_Dead",
};
static_assert(std::size(kSoundTypeNames) == 23);

constexpr std::span<const char* const> EnumNamesOf(SoundType) { return kSoundTypeNames; }
