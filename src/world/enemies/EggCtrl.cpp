/*
 * Cycles an egg between falling and burst, with `_falling` as the only state. The owner calls
 * OnSetEvt to say where the egg returns and OnDrop to start each fall; a trigger contact ends it
 * and starts the timed return.
 */
#include "world/enemies/EggCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Routine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleSystem.h"
#include "world/enemies/EnemyContact.h"

REGISTER_COMPONENT(EggCtrl);

void EggCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_sprEgg", _sprEgg);
  v.Field("_fxBang", _fxBang);
}

void EggCtrl::Awake() {
  _myCol.Reset(gameObject().GetComponent<Collider2D>());
  _myRigid.Reset(gameObject().GetComponent<Rigidbody2D>());
}

void EggCtrl::OnDrop() {
  if (Rigidbody2D* body = _myRigid.get()) {
    body->SetIsKinematic(false);
    body->SetVelocity(Vector2::zero());
  }
  if (Collider2D* col = _myCol.get()) col->SetEnabled(true);
  if (GameObject* picture = _sprEgg.get()) picture->SetActive(true);
  _falling = true;
}

void EggCtrl::OnTriggerEnter2D(Collider2D& /*other*/) {
  // Ignores contacts before the first drop and after the burst, so each drop starts one return
  // routine at most.
  if (!_falling) return;
  _falling = false;
  if (Rigidbody2D* body = _myRigid.get()) {
    body->SetIsKinematic(true);
    body->SetVelocity(Vector2::zero());
  }
  if (Collider2D* col = _myCol.get()) col->SetEnabled(false);
  if (GameObject* picture = _sprEgg.get()) picture->SetActive(false);
  if (ParticleSystem* fx = _fxBang.get()) fx->Play();
  EnemyContact::PlayEffect("Egg_Splat");
  StartCoroutine(IEBackToPool());
}

Routine EggCtrl::IEBackToPool() {
  co_await WaitForSeconds(kBackToPool);
  // Calling an empty std::function throws, so an egg without a callback just stays burst.
  if (_takePool) _takePool(this);
}
