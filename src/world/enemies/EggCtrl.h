#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Collider2D;
class ParticleSystem;
class Rigidbody2D;

// An egg of the bat. OnDrop makes its body dynamic, its collider live and its picture shown.
// The first trigger contact with anything bursts it: body kinematic and still, collider off,
// picture hidden, `_fxBang` and the sound "Egg_Splat" play, and 2 s later it goes back to its pool (`_takePool`). It
// harms the hero only through its collider's tag ("Trap").
//
// Scene fields: "_sprEgg" (the picture), "_fxBang".
class EggCtrl : public Component {
  COMPONENT(EggCtrl)

 public:
  static constexpr float kBackToPool = 2.0f;

  void OnDrop();
  void OnSetEvt(std::function<void(EggCtrl*)> takePool) { _takePool = std::move(takePool); }

  bool falling() const { return _falling; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Routine IEBackToPool();

  Handle<GameObject> _sprEgg;
  Handle<ParticleSystem> _fxBang;
  Handle<Collider2D> _myCol;
  Handle<Rigidbody2D> _myRigid;
  std::function<void(EggCtrl*)> _takePool;
  bool _falling = false;
};
