#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "vocab/WallType.h"
#include "world/base/IWallSensor.h"

class Collider2D;

// The hero's wall sensor, on a child object in front of the hero (it turns with the hero's
// facing) with a trigger collider. When a contact begins it asks the hero for a traversal move:
//   "Ground" named ClimbWall   -> Climb
//   "Ground" named MonkeyWall  -> Monkey
//   "Ground" named Candle or pendulum -> nothing (the head sensor takes those)
//   other "Ground" with a box collider whose top is below the sensor's y + 0.2 -> Ground
//     (a ledge low enough to climb over); an elevator cabin ("Container") or a carrying
//     platform ("platform") it touches is halted briefly either way
//   "Dash"                     -> Dash
// Switched off (object inactive) it reports nothing.
class WallJump : public Component, public IWallSensor {
  COMPONENT(WallJump)

 public:
  // How far above the sensor a ledge's top may be and still be climbed over, world units.
  static constexpr float kLedgeReach = 0.2f;

  // Stores the move callback (may be empty).
  void OnSetEvent(std::function<void(WallType)> act) override;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Request(WallType type) const;
  void OnTouchGround(Collider2D& other) const;

  std::function<void(WallType)> _evtWallJump;
};
