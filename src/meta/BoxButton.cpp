/*
 * Polls every frame for a press on this object's own collider, found in Awake, and raises the
 * click event. The scene method Press raises it without that test.
 */
#include "meta/BoxButton.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "meta/WorldPress.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"

REGISTER_COMPONENT(BoxButton);

void BoxButton::DeclareFields(FieldVisitor& v) {
  v.Field("EvtClick", EvtClick);
  v.Field("_uiCam", _uiCam);
  v.Method("Press", [this] { Press(); });
}

void BoxButton::Awake() { _collider.Reset(gameObject().GetComponent<Collider2D>()); }

void BoxButton::Update() {
  if (Collider2D* c = _collider.get(); c && WorldPress::PressedOn(_uiCam.get(), *c)) Press();
}

void BoxButton::Press() { EvtClick.Invoke(); }
