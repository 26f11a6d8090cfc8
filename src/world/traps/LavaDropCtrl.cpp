/*
 * Drives a timed falling hazard. Update adds up frame time and calls OnDrop at each full period,
 * which puts the object back at its start and hands it to physics; a trigger contact calls
 * OnBurst, which freezes and hides it. The timer does not react to a burst, so a burst drop just
 * waits out the rest of the period already running. Start comes first, as it finds the parts and
 * decides whether the timer runs.
 */
#include "world/traps/LavaDropCtrl.h"

#include <string>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"

REGISTER_COMPONENT(LavaDropCtrl);

void LavaDropCtrl::DeclareFields(FieldVisitor& v) { v.Field("_timeDrop", _timeDrop); }

void LavaDropCtrl::Start() {
  GameObject& self = gameObject();
  _myRigid.Reset(self.GetComponent<Rigidbody2D>());
  _myCollider.Reset(self.GetComponent<Collider2D>());
  _sprite.Reset(self.GetComponent<SpriteRenderer>());
  Transform* first = transform().GetChild(0);
  _fxExplosion.Reset(first ? first->gameObject().GetComponent<ParticleSystem>() : nullptr);
  if (Rigidbody2D* body = _myRigid.get()) body->SetIsKinematic(true);

  // Without this gate a period of 0 would pass the test in Update on every frame and restart the
  // fall each time.
  _canDrop = _timeDrop > 0.0f;
  if (!_canDrop) {
    Log::Warning(self.path(), ": LavaDropCtrl _timeDrop is ", std::to_string(_timeDrop), "; the drop only hangs");
  }
}

void LavaDropCtrl::Update() {
  if (!_canDrop) return;
  _timeCount += Time::deltaTime();
  if (_timeCount >= _timeDrop) OnDrop();
}

void LavaDropCtrl::OnDrop() {
  // Back to the start first, so the collider comes on where the fall begins.
  transform().SetLocalPosition(Vector3::zero());
  if (Rigidbody2D* body = _myRigid.get()) {
    body->SetIsKinematic(false);
    // A drop pulled back mid-fall starts again from rest, not with the speed it had.
    body->SetVelocity(Vector2{});
  }
  if (Collider2D* collider = _myCollider.get()) collider->SetEnabled(true);
  if (SpriteRenderer* sprite = _sprite.get()) sprite->SetEnabled(true);
  // Set to zero, not reduced by the period, so any overshoot is dropped: with a period of 2 s, a
  // drop made at 2.01 s puts the next one at 4.01 s or later.
  _timeCount = 0.0f;
}

void LavaDropCtrl::OnTriggerEnter2D(Collider2D& /*other*/) { OnBurst(); }

void LavaDropCtrl::OnBurst() {
  if (Rigidbody2D* body = _myRigid.get()) {
    body->SetVelocity(Vector2{});
    body->SetIsKinematic(true);
  }
  if (SpriteRenderer* sprite = _sprite.get()) sprite->SetEnabled(false);
  if (Collider2D* collider = _myCollider.get()) collider->SetEnabled(false);
  if (ParticleSystem* fx = _fxExplosion.get()) fx->Play();
}
