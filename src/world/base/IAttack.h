#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Vector2.h"

// The hit contract: how the hero's sword, feet and head and the enemies' attacks reach the
// object they touch (the hero included). A behaviour carries it by deriving from IAttack
// next to Component.
class IAttack {
 public:
  virtual ~IAttack() = default;

  // Struck with `dame` damage; `direct` is the unit vector from the striker to the receiver
  // (zero when the two are closer than 0.00001).
  virtual void OnBeHit(int dame, Vector2 direct) = 0;
  // The hero's head sensor touched it from below.
  virtual void OnHeadHit() = 0;
  // The hero's feet sensor touched it from above.
  virtual void OnLegHit() = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IAttack* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* hit = dynamic_cast<IAttack*>(c.get())) return hit;
    }
    return nullptr;
  }
};
