/*
 * Turns trigger contacts into a pressed state, a moving plate and two event lists. The trigger
 * callbacks keep `_contacts`, FixedUpdate presses when it is above zero, and an exit releases.
 */
#include "world/mechanisms/StandCtrl.h"

#include "anim/Tween.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"

REGISTER_COMPONENT(StandCtrl);

void StandCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("EventOn", EventOn);
  v.Field("EventOff", EventOff);
}

void StandCtrl::Start() { _congligh.Reset(gameObject().GetChild(0)); }

void StandCtrl::OnTriggerEnter2D(Collider2D& /*other*/) { ++_contacts; }

void StandCtrl::OnTriggerExit2D(Collider2D& /*other*/) {
  if (_contacts > 0) --_contacts;
  // With two bodies on the plate, one leaving takes `_contacts` from 2 to 1 and still releases;
  // FixedUpdate then sees 1 and presses again.
  if (!_hasOpen) return;
  _hasOpen = false;
  GameObject* plate = _congligh.get();
  if (!plate) {
    EventOff.Invoke();
    return;
  }
  Tween::LocalMoveY(plate->transform(), 0.0f, kMoveSeconds).SetLink(*this).OnComplete([this] { EventOff.Invoke(); });
}

void StandCtrl::FixedUpdate() {
  if (_contacts <= 0 || _hasOpen) return;
  // Set before the move ends, so the following steps don't start the press again.
  _hasOpen = true;
  GameObject* plate = _congligh.get();
  if (!plate) {
    EventOn.Invoke();
    return;
  }
  Tween::LocalMoveY(plate->transform(), kPressedHeight, kMoveSeconds).SetLink(*this).OnComplete([this] {
    EventOn.Invoke();
  });
}
