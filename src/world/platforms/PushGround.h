#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;

// A spring floor (tag "PushGround"): the hero that lands on it calls OnPlayAnim and throws
// itself upwards; the rival runner does the same.
// OnPlayAnim sets the trigger "push" on its animator; the animation itself is data.
//
// Scene fields: "_myAnim" (Animator; the object's own when not set; may be absent, then
// OnPlayAnim does nothing).
// Scene operations: "OnPlayAnim".
class PushGround : public Component {
  COMPONENT(PushGround)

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
