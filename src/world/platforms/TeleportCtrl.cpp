#include "world/platforms/TeleportCtrl.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(TeleportCtrl);

void TeleportCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("AppearPoint", AppearPoint);
  v.Field("OtherPort", OtherPort);
}

void TeleportCtrl::FixedUpdate() {
  if (_guardSteps > 0 && --_guardSteps == 0) _arrived.Reset();
}

void TeleportCtrl::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  if (!_touching.Enter(obj)) return;   // another collider of an object already inside
  if (_arrived.get() == &obj) return;  // just sent here
  TeleportCtrl* port = OtherPort.get();
  if (!port || !port->AppearPoint) return;
  port->Receive(obj);
}

void TeleportCtrl::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  _touching.Exit(obj);
}

void TeleportCtrl::Receive(GameObject& obj) {
  Transform* point = AppearPoint.get();
  if (!point) return;
  // Moving the transform carries its body along at the next physics step; the body's
  // velocity is left as it is.
  obj.transform().SetPosition(point->position());
  _arrived.Reset(&obj);
  _guardSteps = kArrivalGuardSteps;
}
