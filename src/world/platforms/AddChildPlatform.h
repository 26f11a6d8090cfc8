#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Collider2D;
class ElevatorCtrl;

// On the moving part of an elevator, next to a trigger collider over its surface: the hero
// (tag "Player") that enters the trigger becomes a child of the platform and rides along;
// when the contact ends it goes back to the scene root.
//
// OnStop() is called by the hero's wall sensor when it bumps into the platform ("Ground"
// object named with "platform"): the linked elevator and its neighbours freeze for 1.3 s.
// Each call waits on its own, so two bumps 0.5 s apart release it 1.3 s after the first
// (and once more 1.3 s after the second).
//
// Scene fields: "_ctrl" (the ElevatorCtrl that moves this platform; may be absent, then
// OnStop does nothing).
class AddChildPlatform : public Component {
  COMPONENT(AddChildPlatform)

 public:
  static constexpr float kStopSeconds = 1.3f;

  void OnStop();

  ElevatorCtrl* ctrl() const { return _ctrl.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  Routine IEStop();

  Handle<ElevatorCtrl> _ctrl;
};
