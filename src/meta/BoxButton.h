#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"

class Camera;
class Collider2D;

// A bare button in the game world: a press on its collider, seen through `_uiCam` (else the
// main camera), raises `EvtClick`.
//
// Scene fields: "EvtClick" (bindings), "_uiCam". Scene operation: "Press".
class BoxButton : public Component {
  COMPONENT(BoxButton)
 public:
  void DeclareFields(FieldVisitor& v) override;
  void Press();
  SceneEvent& evtClick() { return EvtClick; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  SceneEvent EvtClick;
  Handle<Camera> _uiCam;
  Handle<Collider2D> _collider;
};
