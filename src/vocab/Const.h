#pragma once

// Named constants shared by the game. A holder only: it has no instances.
class Const {
 public:
  Const() = delete;

  // Jump kinds. Nothing reads them: the hero has one jump, from the ground or a pendulum.
  static constexpr int JUMP = 0;
  static constexpr int DOUBLE_JUMP = 1;
  static constexpr int OVER_JUMP = 2;

  // The hero's running speed, world units per second.
  static constexpr float MOVE_SPEED = 5.25f;
  // The hero's jump force (applied once, in force units of the physics engine).
  static constexpr float JUMP_FORCE = 600.0f;

  // Scene tags (exact, case-sensitive). Tags.h lists who carries and tests each one.
  static constexpr const char* TAG_GROUND = "Ground";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_ITEM = "Item";
  static constexpr const char* TAG_GATE = "Gate";
  static constexpr const char* TAG_FINISH = "Finish";
  static constexpr const char* TAG_FLOOR = "Floor";
  static constexpr const char* TAG_PUSH_GROUND = "PushGround";
  static constexpr const char* TAG_THROW_GROUND = "ThrowGround";
  static constexpr const char* TAG_ARROW = "Arrow";
  static constexpr const char* TAG_CLIMB_WALL = "ClimbWall";
  static constexpr const char* TAG_FADE_SWITCH = "FadeSwitch";
  static constexpr const char* TAG_TNT = "TNT";
  static constexpr const char* TAG_JUMP_BOX = "JumpBox";
  static constexpr const char* TAG_TRAP_BOX = "Trap";
  static constexpr const char* TAG_CHECK_POINT = "CheckPoint";
  static constexpr const char* TAG_TRY_SKIN = "TrySkin";
  static constexpr const char* TAG_DASH = "Dash";

  // Settings-store keys and key prefixes. SaveKeys builds every key from these; use it rather
  // than concatenating by hand.
  static constexpr const char* KEY_PET_SELECTED = "pet-selected";
  static constexpr const char* KEY_PET_OPEN = "pet-opened-";
  static constexpr const char* KEY_PET_WATCH_ADS = "watch-ads-pet-";
  static constexpr const char* KEY_COIN = "total-coin";
  static constexpr const char* KEY_HERO_SELECTED = "hero-selected";
  static constexpr const char* KEY_HERO_OPEN = "hero-opened-";
  static constexpr const char* KEY_WEAPON_OPEN = "weapon-opened-";
  static constexpr const char* KEY_WEAPON_SELECTED = "weapon-selected";
};
