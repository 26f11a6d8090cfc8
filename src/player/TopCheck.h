#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "vocab/WallType.h"

class Collider2D;
class GameObject;

// The hero's head sensor, on a child object at the top of the hero with a trigger collider.
// When a contact begins: a "Ground" object named Candle asks for the candle pull-up, one named
// pendulum is handed to the pendulum grab, and an "Item" carrying the hit contract gets
// OnHeadHit (a head-butt from below). Switched off (object inactive) it reports nothing.
class TopCheck : public Component {
  COMPONENT(TopCheck)

 public:
  // Stores the move callback and the pendulum grab (either may be empty). The pendulum grab
  // receives the pendulum's object, which is alive during the call.
  void OnSetEvent(std::function<void(WallType)> evt, std::function<void(GameObject*)> pendulum);

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  std::function<void(WallType)> _evtWallJump;
  std::function<void(GameObject*)> _evtPendulum;
};
