#include "SceneEvent.h"

#include "Component.h"

void SceneEvent::Invoke() const {
  // Copies, so a listener may change the list while it runs.
  auto bindings = _bindings;
  for (auto& b : bindings) {
    if (b.call && b.component.get()) b.call();
  }
  auto listeners = _listeners;
  for (auto& fn : listeners) {
    if (fn) fn();
  }
}
