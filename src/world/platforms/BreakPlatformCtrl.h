#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;
class ParticleSystem;
struct Collision2D;

// A platform that crumbles under the hero. On the object with the platform's solid collider:
// when a collision with an object tagged "Player" begins and that object stands higher than
// the platform's origin (it came from above), the animator trigger "hide" is set. Contacts from
// the side or from below (the other object's origin not above this one's) do nothing, so the
// origin belongs inside the platform, below its top. The animation calls OnPlayFX (an event)
// at the moment it breaks, which plays `_fxBreak`; switching the collider off and the way back
// are the animation's data.
//
// Scene fields: "_fxBreak" (ParticleSystem, may be absent), "_myAnim" (Animator; the object's
// own when not set; may be absent).
// Scene operations: "OnPlayFX".
class BreakPlatformCtrl : public Component {
  COMPONENT(BreakPlatformCtrl)

 public:
  static constexpr const char* kHideTrigger = "hide";

  void OnPlayFX();

  ParticleSystem* fxBreak() const { return _fxBreak.get(); }
  Animator* myAnim() const { return _myAnim.get(); }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Handle<ParticleSystem> _fxBreak;
  Handle<Animator> _myAnim;
};
