/*
 * Caps a saw's vertical speed in both directions, checking its body every frame; the body comes
 * from the scene or, failing that, from the same object.
 */
#include "world/traps/FallingSaw.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(FallingSaw);

void FallingSaw::DeclareFields(FieldVisitor& v) { v.Field("_rigid2D", _rigid2D); }

void FallingSaw::Start() {
  if (!_rigid2D) _rigid2D.Reset(gameObject().GetComponent<Rigidbody2D>());
}

void FallingSaw::Update() {
  Rigidbody2D* body = _rigid2D.get();
  if (!body) return;
  const float vy = body->velocity().y;
  // Speeds up to and including the limit are left to physics.
  if (vy > kMaxFallSpeed) {
    body->SetVelocity({0.0f, kMaxFallSpeed});
  } else if (vy < -kMaxFallSpeed) {
    body->SetVelocity({0.0f, -kMaxFallSpeed});
  }
}
