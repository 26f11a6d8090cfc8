#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"
#include "core/Routine.h"

class Animator;
class GameObject;
struct Collision2D;

// An elevator cabin moved by its own animator (the path is animation data). It sits on the
// cabin object, next to the cabin's solid collider (tag "Ground", a name holding "Container").
//
// Carrying: when a collision with an object tagged "Player" begins, that object becomes a child
// of the cabin (keeping its world pose) and rides along; when its last touching collider lets
// go it is detached to the scene root, unless something else has taken it as a child
// meanwhile (a pendulum grab, a respawn).
//
// OnStopElevator() is called by the hero's wall sensor when it bumps into the cabin: the
// animator is disabled for 1.5 s and then enabled again. Each call waits on its own, so two
// bumps 0.5 s apart restart it 1.5 s after the first (and enable it once more, to no effect,
// 1.5 s after the second). The animator should keep its state while disabled (the Animator's
// "keepStateOnDisable"), or the cabin jumps back to the start of its path when it resumes.
//
// Scene fields: "_animElevator" (Animator; when not set, the first one on this object or its
// parents; may be absent, then OnStopElevator does nothing).
// Scene operations: "OnStopElevator".
class Elevator : public Component {
  COMPONENT(Elevator)

 public:
  static constexpr float kStopSeconds = 1.5f;

  void OnStopElevator();

  Animator* animElevator() const { return _animElevator.get(); }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Routine IEStopElevator();

  Handle<Animator> _animElevator;
  ContactCounter _touching;  // the hero meets the cabin with its body and both heels
};
