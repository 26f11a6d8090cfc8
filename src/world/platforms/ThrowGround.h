#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;

// A throw pad (tag "ThrowGround"): the hero whose trigger touches it calls OnPlayAnim and is
// shoved to the right.
// OnPlayAnim sets the trigger "push" on its animator; the animation itself is data.
//
// Scene fields: "_myAnim" (Animator; the object's own when not set; may be absent, then
// OnPlayAnim does nothing).
// Scene operations: "OnPlayAnim".
class ThrowGround : public Component {
  COMPONENT(ThrowGround)

 public:
  static constexpr const char* kPushTrigger = "push";

  void OnPlayAnim();

  Animator* myAnim() const { return _myAnim.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Handle<Animator> _myAnim;
};
