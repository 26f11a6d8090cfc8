#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"

class Collider2D;
class GameObject;
class Transform;

// One gate of a teleport pair, on the object with the gate's trigger collider. When an object
// tagged "Player" begins to touch the trigger (its first collider to arrive; the hero has
// three) and `OtherPort` is set, the object is moved to the position of
// `OtherPort.AppearPoint`; its velocity is kept. Without `OtherPort` (or without its
// `AppearPoint`) the gate does nothing.
//
// Arrival points belong outside the partner gate's trigger. One placed inside it would make
// the two gates throw the hero to and fro every physics step for as long as it stands there,
// so a gate ignores an object that it has just received for the next kArrivalGuardSteps
// physics steps: a hero that arrives inside the gate stays there and must step out and in
// again to travel back.
//
// Scene fields: "AppearPoint" (object: where a hero sent to this gate appears; may be absent),
// "OtherPort" (TeleportCtrl: the paired gate; may be absent).
class TeleportCtrl : public Component {
  COMPONENT(TeleportCtrl)

 public:
  // Physics steps after an arrival during which the receiving gate ignores the arrival.
  static constexpr int kArrivalGuardSteps = 3;

  Handle<Transform> AppearPoint;
  Handle<TeleportCtrl> OtherPort;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void FixedUpdate() override;

 private:
  // Moves `obj` to this gate's arrival point and holds it there against an immediate return.
  void Receive(GameObject& obj);

  ContactCounter _touching;  // the hero has a body and two heels
  Handle<GameObject> _arrived;
  int _guardSteps = 0;
};
