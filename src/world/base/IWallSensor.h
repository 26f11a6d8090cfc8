#pragma once
#include <functional>

#include "core/Component.h"
#include "core/GameObject.h"
#include "vocab/WallType.h"

// A wall sensor as a runner other than the hero uses it (the rival): it calls the callback with
// the kind of every wall or ledge it reports. The hero's wall sensor carries it next to
// Component.
class IWallSensor {
 public:
  virtual ~IWallSensor() = default;

  // The callback may be empty.
  virtual void OnSetEvent(std::function<void(WallType)> act) = 0;

  // The first behaviour of `obj` itself that carries the contract; null when none does.
  static IWallSensor* Of(const GameObject& obj) {
    for (const auto& c : obj.components()) {
      if (auto* s = dynamic_cast<IWallSensor*>(c.get())) return s;
    }
    return nullptr;
  }
};
