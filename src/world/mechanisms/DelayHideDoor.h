#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class GameObject;
class RollDoorCtrl;

// A door sequence that shows the hero what it opened, run once by OnMoveToDoor: the hero
// (`_player`, or the camera's first follow target when empty) is frozen if it is one, the
// camera follows `_target`; 1 s later the sliding door opens; 1.5 s later the camera follows
// the hero again and the hero may move. A second call does nothing.
//
// Units: seconds.
// Scene fields: "_player" (object, may be empty), "_rooldoor" (RollDoorCtrl), "_target"
// (object the camera shows); each may be absent.
// Scene operations: "OnMoveToDoor".
class DelayHideDoor : public Component {
  COMPONENT(DelayHideDoor)

 public:
  static constexpr float kLookWait = 1.0f;
  static constexpr float kOpenWait = 1.5f;

  void OnMoveToDoor();

  bool hasOpen() const { return _hasOpen; }

  void DeclareFields(FieldVisitor& v) override;

 private:
  Routine IEMoveToDoor();

  Handle<GameObject> _player;
  Handle<RollDoorCtrl> _rooldoor;
  Handle<GameObject> _target;
  bool _hasOpen = false;
};
