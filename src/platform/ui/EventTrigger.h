#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/SceneEvent.h"
#include "ui/UIPointerHandler.h"

// Pointer events bound in scene data, for controls that act on press and release rather than
// on click (the move buttons: down → move, up → stop):
//   "onPointerDown": [{"target": "/GameController", "method": "OnControllMove", "arg": "-1"}]
// Also onPointerUp, onPointerEnter, onPointerExit, onPointerClick.
class EventTrigger final : public Component, public UIPointerHandler {
  COMPONENT(EventTrigger)
 public:
  SceneEvent& onPointerDown() { return _down; }
  SceneEvent& onPointerUp() { return _up; }
  SceneEvent& onPointerEnter() { return _enter; }
  SceneEvent& onPointerExit() { return _exit; }
  SceneEvent& onPointerClick() { return _click; }

  void OnPointerEnter(const PointerEventData&) override { _enter.Invoke(); }
  void OnPointerExit(const PointerEventData&) override { _exit.Invoke(); }
  void OnPointerDown(const PointerEventData&) override { _down.Invoke(); }
  void OnPointerUp(const PointerEventData&) override { _up.Invoke(); }
  void OnPointerClick(const PointerEventData&) override { _click.Invoke(); }

  void DeclareFields(FieldVisitor& v) override;

 private:
  SceneEvent _down, _up, _enter, _exit, _click;
};
