#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Vector2.h"
#include "vocab/State.h"

// The push contract: what a level piece asks of whatever it launches or shoves (the hero).
// A behaviour carries it by deriving from IPushable next to Component, as with IAttack.
class IPushable {
 public:
  virtual ~IPushable() = default;

  // A spring's launch upward with `force` times the jump force.
  virtual void OnSpringPush(float force) = 0;
  // A shove into state `st` with `force` applied once.
  virtual void OnOtherPushMe(State st, Vector2 force) = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IPushable* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* pushed = dynamic_cast<IPushable*>(c.get())) return pushed;
    }
    return nullptr;
  }
};
