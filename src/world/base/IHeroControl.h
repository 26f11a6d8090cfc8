#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "vocab/State.h"

// What a level piece that takes the camera away from the hero asks of it (the treasure chest,
// the door sequence): freeze it while the camera looks elsewhere, give control back after.
// The hero carries it next to Component.
class IHeroControl {
 public:
  virtual ~IHeroControl() = default;

  // false: the hero stops, ignores input and contacts and plays "Excited"; true: it acts again.
  virtual void OnActiveMe(bool active) = 0;
  // The hero's state setter (State::Idle hands control back).
  virtual void SetMyState(State value) = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IHeroControl* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* hero = dynamic_cast<IHeroControl*>(c.get())) return hero;
    }
    return nullptr;
  }
};
