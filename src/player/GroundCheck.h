#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "world/base/IGroundSensor.h"

class Collider2D;

// The hero's feet sensor, on a child object at the feet with a small trigger collider.
// Every physics step it tests a circle of radius 0.1 at its position against the ground and
// obstacle layers (8 and 10); the hero's landing and take-off come only from the changes of
// that result. Stepping onto an "Item" that carries the hit contract calls its OnLegHit.
// Switched off (object inactive) it neither tests nor reports and keeps its last result.
class GroundCheck : public Component, public IGroundSensor {
  COMPONENT(GroundCheck)

 public:
  static constexpr float kRadius = 0.1f;

  // Stores the callbacks for ground found and ground lost (either may be empty).
  void OnSetEvent(std::function<void()> evtOnground, std::function<void()> evtExit) override;

  bool OnGround() const { return _onGround; }
  // Stores the value; only on a change calls the matching callback, when set.
  void SetOnGround(bool value);

  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void FixedUpdate() override;

 private:
  std::function<void()> _evtOnground;
  std::function<void()> _evtExitGround;
  bool _onGround = false;
};
