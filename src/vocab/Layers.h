#pragma once
#include <iterator>
#include <span>

// The physics layers that the game's position tests use. Layer n has mask bit 1 << n.
// "Default" (0) and "Obstacle" (10) are looked up by name as well (a switch lever moves itself
// between them); the other names are ours and are declared in assets/config/physics.json.
class Layers {
 public:
  Layers() = delete;

  static constexpr int kDefault = 0;
  // The hero's body: the spider looks for the hero on this layer.
  static constexpr int kPlayer = 7;
  // The rival runner's body: it neither collides with nor triggers the hero's.
  static constexpr int kRival = 9;
  // Solid ground and walls: stand sensor, ledge ceiling ray, wall climb, monkey bars, slide,
  // the feet sensor (with Obstacle), enemy wall tests (with EnemyWall).
  static constexpr int kGround = 8;
  // Obstacles the hero pushes against: obstacle-ahead point, feet sensor, sword targets.
  static constexpr int kObstacle = 10;
  // Further sword targets (with Obstacle).
  static constexpr int kAttackTarget = 11;
  // Walls only enemies turn at (with Ground).
  static constexpr int kEnemyWall = 15;

  static constexpr const char* kDefaultName = "Default";
  static constexpr const char* kPlayerName = "Player";
  static constexpr const char* kRivalName = "Rival";
  static constexpr const char* kGroundName = "Ground";
  static constexpr const char* kObstacleName = "Obstacle";
  static constexpr const char* kAttackTargetName = "AttackTarget";
  static constexpr const char* kEnemyWallName = "EnemyWall";

  // Masks of the position tests.
  static constexpr int kGroundMask = 1 << kGround;
  static constexpr int kFeetMask = (1 << kGround) | (1 << kObstacle);
  static constexpr int kObstacleMask = 1 << kObstacle;
  static constexpr int kAttackMask = (1 << kObstacle) | (1 << kAttackTarget);
  static constexpr int kEnemyWallMask = (1 << kGround) | (1 << kEnemyWall);
  static constexpr int kPlayerMask = 1 << kPlayer;

  struct Named {
    int layer = 0;
    const char* name = "";
  };
  static constexpr Named kNamed[] = {
      {kDefault, kDefaultName},     {kPlayer, kPlayerName},     {kRival, kRivalName},
      {kGround, kGroundName},       {kObstacle, kObstacleName}, {kAttackTarget, kAttackTargetName},
      {kEnemyWall, kEnemyWallName},
  };
  // The layers above with their names, for the project settings and the scene checker.
  static constexpr std::span<const Named> All() { return kNamed; }
};
