#pragma once
#include <iterator>
#include <span>
#include <string_view>

#include "vocab/Const.h"

// The scene tags the game knows. Every scene object carries one tag, and contact handlers
// compare the other object's tag exactly (case-sensitive):
//   "Player"      the hero; nearly every level object reacts to it
//   "Ground"      solid ground, walls, ledges, bars, candles, pendulums (surface kind, moves)
//   "Item"        coins, coasters and hittable level objects (coin count, rides, stomps)
//   "Finish"      the finish door (end of level; also tested by the rival runner)
//   "Floor"       the kill zone under the level (death by falling)
//   "Trap"        deadly traps
//   "Arrow"       arrows (shove)
//   "CheckPoint"  check points (new respawn point)
//   "TrySkin"     try-skin stands
//   "PushGround"  spring floors (launch upward)
//   "ThrowGround" throw pads (shove to the right)
//   "TNT"         explosive crates (death by blast)
//   "Dash"        slide zones (tested by the wall sensor)
//   "JumpBox"     jump markers for the rival runner
//   "Gate", "FadeSwitch", "ClimbWall"  declared, tested by nothing ("ClimbWall" is a name keyword)
// Objects that need no game tag keep the engine's "Untagged".
class Tags {
 public:
  Tags() = delete;

  static constexpr const char* kUntagged = "Untagged";

  static constexpr const char* kAll[] = {
      Const::TAG_GROUND,   Const::TAG_PLAYER,     Const::TAG_ITEM,        Const::TAG_GATE,
      Const::TAG_FINISH,   Const::TAG_FLOOR,      Const::TAG_PUSH_GROUND, Const::TAG_THROW_GROUND,
      Const::TAG_ARROW,    Const::TAG_CLIMB_WALL, Const::TAG_FADE_SWITCH, Const::TAG_TNT,
      Const::TAG_JUMP_BOX, Const::TAG_TRAP_BOX,   Const::TAG_CHECK_POINT, Const::TAG_TRY_SKIN,
      Const::TAG_DASH,
  };

  // The game's tags (without "Untagged"), for tools that check scenes.
  static constexpr std::span<const char* const> All() { return kAll; }

  // A game tag or "Untagged" (exact comparison).
  static constexpr bool IsKnown(std::string_view tag) {
    if (tag == kUntagged) return true;
    for (const char* t : kAll) {
      if (tag == t) return true;
    }
    return false;
  }
};
