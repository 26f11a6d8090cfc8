#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class GameObject;
class ParticleSystem;

// The exit door of a level, on the "Finish"-tagged object. The hero finishes only through an
// open door (HasOpen). OnOpenDoor opens it: it counts as open at once, plays `_fxOpen`, and
// 0.5 s later shows the portal (`_fxDoor`) and hides the closed look (`_maskDoor`). It never
// closes again.
//
// Scene fields: "HasOpen", "_maskDoor" (object), "_fxOpen" (ParticleSystem), "_fxDoor"
// (object); each reference may be absent.
// Scene operations: "OnOpenDoor".
class DoorTargetCtrl : public Component {
  COMPONENT(DoorTargetCtrl)

 public:
  static constexpr float kShowPortalSeconds = 0.5f;

  // The door of the current level, set on its first frame; null when there is none.
  static DoorTargetCtrl* Instance() { return _instance.get(); }

  bool HasOpen = false;

  void OnOpenDoor();

  GameObject* maskDoor() const { return _maskDoor.get(); }
  GameObject* fxDoor() const { return _fxDoor.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Routine IEShowPortal();

  Handle<GameObject> _maskDoor;
  Handle<ParticleSystem> _fxOpen;
  Handle<GameObject> _fxDoor;

  static inline Handle<DoorTargetCtrl> _instance;
};
