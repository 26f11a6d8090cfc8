/*
 * Carries the hero by parenting it to the platform, and freezes the linked elevator for a while on
 * request. The trigger callbacks do the first, OnStop and its coroutine the second; they share no
 * state.
 */
#include "world/platforms/AddChildPlatform.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/platforms/ElevatorCtrl.h"

REGISTER_COMPONENT(AddChildPlatform);

void AddChildPlatform::DeclareFields(FieldVisitor& v) {
  v.Field("_ctrl", _ctrl);
  v.Method("OnStop", [this] { OnStop(); });
}

void AddChildPlatform::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  other.gameObject().SetParent(&gameObject(), true);
}

void AddChildPlatform::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  other.gameObject().SetParent(nullptr, true);
}

void AddChildPlatform::OnStop() {
  if (!_ctrl) return;
  StartCoroutine(IEStop());
}

Routine AddChildPlatform::IEStop() {
  if (ElevatorCtrl* ctrl = _ctrl.get()) ctrl->OnSetDelay(true);
  co_await WaitForSeconds(kStopSeconds);
  // The handle is read again because the elevator may have gone during the wait.
  if (ElevatorCtrl* ctrl = _ctrl.get()) ctrl->OnSetDelay(false);
}
