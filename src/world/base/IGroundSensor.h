#pragma once
#include <functional>

#include "core/Component.h"
#include "core/GameObject.h"

// A feet sensor as a runner other than the hero uses it (the rival): it calls the first
// callback when it begins touching ground and the second when it leaves. The hero's feet
// sensor carries it next to Component.
class IGroundSensor {
 public:
  virtual ~IGroundSensor() = default;

  // Either callback may be empty.
  virtual void OnSetEvent(std::function<void()> evtOnground, std::function<void()> evtExit) = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IGroundSensor* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* s = dynamic_cast<IGroundSensor*>(c.get())) return s;
    }
    return nullptr;
  }
};
