#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"

class Animator;
class Collider2D;
class GameObject;

// The trigger zone of an arrow launcher, a child of the launcher. On its first frame it takes
// the Animator of its parent; when an object tagged "Player" begins a trigger contact with the
// zone it sets the animator trigger "delay", and the launcher's animation fires the arrow (an
// animated child tagged "Arrow": the hero it touches is shoved along the arrow's -up).
//
// An object entering with several colliders (the hero's body and heels) counts once, until
// all of them have left, so one walk into the zone fires one arrow.
//
// No scene fields. Without a parent Animator it does nothing.
class AutoArrow : public Component {
  COMPONENT(AutoArrow)

 public:
  static constexpr const char* kTrigger = "delay";

  Animator* animator() const { return _myAnim.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void Start() override;

 private:
  Handle<Animator> _myAnim;
  ContactCounter _inside;
};
