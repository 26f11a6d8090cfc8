/*
 * Polls each frame for a press on one collider and passes it on as a scene event; a collider
 * assigned in the scene takes precedence over the object's own.
 */
#include "meta/ChickenClick.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "meta/WorldPress.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"

REGISTER_COMPONENT(ChickenClick);

void ChickenClick::DeclareFields(FieldVisitor& v) {
  v.Field("UiCam", UiCam);
  v.Field("EvtClick", EvtClick);
  v.Field("_myCollider", _myCollider);
}

void ChickenClick::Awake() {
  if (!_myCollider) _myCollider.Reset(gameObject().GetComponent<Collider2D>());
}

void ChickenClick::Update() {
  if (Collider2D* c = _myCollider.get(); c && WorldPress::PressedOn(UiCam.get(), *c)) EvtClick.Invoke();
}
