#pragma once
#include "core/Vector2.h"

class GameObject;

// What a pointer event tells its receiver. Positions are screen pixels, origin top-left, y down.
struct PointerEventData {
  int pointerId = 0;  // the touch id; UIEventSystem::kClickByPathId for a press by path
  Vector2 position{};
  Vector2 pressPosition{};        // where the pointer went down
  Vector2 delta{};                // movement since the last event of this pointer
  GameObject* pressed = nullptr;  // the object that received the down (up, click, drag)
};

// A component that takes pointer events: mix into a Component subclass. The event system
// sends them to the nearest object, from the element hit upwards, that has an enabled handler.
// The sequence for a tap: enter, down, up, click (when released over the same object), exit.
// A finger that slides off sends exit (and enter on what it reaches); the up still goes to
// the pressed object, and no click follows.
class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  // The pressed pointer moved (sent to the pressed object wherever the pointer is).
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  // Whether a press by object path may use it (see UIEventSystem::ClickByPath).
  virtual bool IsInteractable() const { return true; }
};
