#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Collider2D;
class ParticleSystem;
class Transform;

// A timed spike block: its own collider (tagged "Trap" in the scene, usually a trigger) is on
// for 3 s, then off for 4 s, forever from the first frame. Each time it switches on `_fx`
// plays. A hero already standing in the box when it switches on dies then: enabling the
// collider begins the contact.
//
// The look follows the box: `_look` (the spikes' picture) stands at local height 0 while the
// box is on and sinks by kLookSink while it is off, so only the tips show.
//
// Scene fields: "_fx" (ParticleSystem, may be absent), "_look" (object, may be absent).
class SpikeCtrl : public Component {
  COMPONENT(SpikeCtrl)

 public:
  static constexpr float kOnSeconds = 3.0f;
  static constexpr float kOffSeconds = 4.0f;
  // How far the picture sinks while off (world units), and how long it takes to rise / sink.
  static constexpr float kLookSink = 0.3f;
  static constexpr float kLookRiseSeconds = 0.08f;
  static constexpr float kLookSinkSeconds = 0.3f;

  // The collider switched on and off; null before the first frame or when the object has none.
  Collider2D* trapBox() const { return _trapBox.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Routine IESpike();
  void SetArmed(bool armed);

  // Scene fields.
  Handle<ParticleSystem> _fx;
  Handle<Transform> _look;

  // Found on the first frame.
  Handle<Collider2D> _trapBox;
};
