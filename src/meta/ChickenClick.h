#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"

class Camera;
class Collider2D;

// Taps on the chicken: when a finger or the mouse goes down in this frame on `_myCollider`
// (seen through `UiCam`, else the main camera), raises `EvtClick`.
//
// Scene fields: "UiCam", "EvtClick", "_myCollider" (else the collider on its own object).
class ChickenClick : public Component {
  COMPONENT(ChickenClick)
 public:
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Handle<Camera> UiCam;
  SceneEvent EvtClick;
  Handle<Collider2D> _myCollider;
};
