#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Animator;
class Collider2D;

// Ground that falls away under the hero. On the object with a trigger collider over the ground's
// surface: each trigger contact with an object tagged "Player" that begins sets the animator
// trigger "fall" 0.25 s later, every contact on its own clock (two contacts 0.1 s apart set it
// at 0.25 s and at 0.35 s). What falling means (shaking, dropping, switching the ground's
// collider off, coming back) is the animation's data.
//
// Scene fields: "_myAnim" (Animator; the object's own when not set; may be absent, then the
// contacts do nothing).
class FallGround : public Component {
  COMPONENT(FallGround)

 public:
  static constexpr float kFallDelay = 0.25f;
  static constexpr const char* kFallTrigger = "fall";

  Animator* myAnim() const { return _myAnim.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Routine IEFall();

  Handle<Animator> _myAnim;
};
