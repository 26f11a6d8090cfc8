#include "world/platforms/TeleportCtrl.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/Const.h"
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
  auto it = std::find_if(_touching.begin(), _touching.end(), [&](const Touch& t) { return t.object.get() == &obj; });
  if (it != _touching.end()) {
    ++it->count;  // another collider of an object already inside
    return;
  }
  _touching.push_back({Handle<GameObject>(&obj), 1});
  if (_arrived.get() == &obj) return;  // just sent here
  TeleportCtrl* port = OtherPort.get();
  if (!port || !port->AppearPoint) return;
  port->Receive(obj);
}

void TeleportCtrl::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  std::erase_if(_touching, [](const Touch& t) { return !t.object; });
  auto it = std::find_if(_touching.begin(), _touching.end(), [&](const Touch& t) { return t.object.get() == &obj; });
  if (it == _touching.end()) return;
  if (--it->count <= 0) _touching.erase(it);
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
