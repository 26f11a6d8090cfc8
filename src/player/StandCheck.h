#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"

// The hero's stand sensor: a point under the hero's centre, tested on demand when the hero
// lands or stops. Only the ground layer (8) counts, so a hero on an obstacle crate (layer 10)
// or with its centre over a gap is teetering. Stateless; needs no collider.
class StandCheck : public Component {
  COMPONENT(StandCheck)

 public:
  static constexpr float kRadius = 0.1f;

  // Whether a circle of radius 0.1 at the sensor's position overlaps a ground-layer collider.
  bool OnGround() const;
};
