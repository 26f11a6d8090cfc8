#pragma once
#include "core/Component.h"
#include "core/GameObject.h"

// The plain knock-down of the hero (the piglin's club): the hero dies, plays "Lose" once and
// respawns 1 s after that animation ends. The hero carries it next to Component.
class IKnockDown {
 public:
  virtual ~IKnockDown() = default;

  virtual void OnBeHit() = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IKnockDown* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* hero = dynamic_cast<IKnockDown*>(c.get())) return hero;
    }
    return nullptr;
  }
};
