#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"

class Animator;
class Collider2D;
class GameObject;

// A spring that throws the hero standing on it. On the object with the spring's trigger over
// its top, next to the animator whose "push" animation calls OnPush (an event) at the moment
// the spring releases:
//   - a trigger contact with an object tagged "Player" that begins while that object's origin
//     is higher than the spring's sets the trigger "push" and remembers the object;
//   - when the last of that object's colliders leaves the trigger it is forgotten;
//   - OnPush throws the remembered object, if it is still there and carries the push contract
//     (IPushable::OnSpringPush(_xForce); the hero goes upwards with 600 × `_xForce`), and
//     nobody otherwise.
//
// Scene fields: "_xForce" (push strength passed to the hero; 0 throws with no force),
// "_myAnim" (Animator; the object's own when not set; may be absent).
// Scene operations: "OnPush".
class SpingCtrl : public Component {
  COMPONENT(SpingCtrl)

 public:
  static constexpr const char* kPushTrigger = "push";

  void OnPush();

  float xForce() const { return _xForce; }
  // The object standing on the spring, or null.
  GameObject* player() const { return _player.get(); }
  Animator* myAnim() const { return _myAnim.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  float _xForce = 0.0f;
  Handle<Animator> _myAnim;
  Handle<GameObject> _player;
  ContactCounter _touching;  // the hero has a body and two heels
};
