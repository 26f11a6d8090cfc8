#pragma once
#include "core/Component.h"
#include "core/Handle.h"

class Animator;

// The base of the pads that throw the hero (the spring floor PushGround, the throw pad
// ThrowGround): the piece that touches one calls OnPlayAnim, which sets the trigger "push" on
// its animator; the animation itself is data, the throw is the toucher's.
//
// Scene fields: "_myAnim" (Animator; the object's own when not set; may be absent, then
// OnPlayAnim does nothing).
// Scene operations: "OnPlayAnim".
class PushPad : public Component {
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
