#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

// A drop of lava (tagged "Trap" in the scene) that falls from its start every `_timeDrop`
// seconds. It hangs there, kinematic and visible, until the first period ends. At the end of
// each period it goes back to local position (0, 0, 0), becomes dynamic with its collider and
// picture on, and falls from rest; a drop still falling then is taken back too, so with a
// period shorter than its fall it never arrives. Any trigger contact bursts it: it stops,
// turns kinematic, hides its picture, switches its collider off and plays `_fxExplosion`,
// and waits for the next period.
//
// On its object: a Rigidbody2D, a trigger collider and a SpriteRenderer; the burst effect is
// its first child's ParticleSystem. Any of them may be absent (that step is skipped).
// Units: seconds. A `_timeDrop` of 0 or less is bad data: warned about, and the drop only hangs.
// Scene fields: "_timeDrop".
class LavaDropCtrl : public Component {
  COMPONENT(LavaDropCtrl)

 public:
  float timeDrop() const { return _timeDrop; }
  // Seconds since the current period began.
  float timeCount() const { return _timeCount; }

  void OnTriggerEnter2D(Collider2D& other) override;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnDrop();
  void OnBurst();

  // Scene fields.
  float _timeDrop = 0.0f;

  float _timeCount = 0.0f;
  bool _canDrop = false;

  // Found on the first frame.
  Handle<Rigidbody2D> _myRigid;
  Handle<Collider2D> _myCollider;
  Handle<SpriteRenderer> _sprite;
  Handle<ParticleSystem> _fxExplosion;
};
