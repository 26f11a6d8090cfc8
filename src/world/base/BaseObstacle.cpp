/*
 * Holds a block still unless it may be pushed, and breaks it when a hit arrives and _canBreak is
 * set. Each object or component is tested before use, so a block that lacks one still goes through
 * the other steps.
 */
#include "world/base/BaseObstacle.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(BaseObstacle);

void DropReward::DeclareFields(FieldVisitor& v) {
  v.Field("PrfGift", PrfGift);
  v.Field("Quantity", Quantity);
  v.Field("HasForce", HasForce);
}

void BaseObstacle::DeclareFields(FieldVisitor& v) {
  v.Field("_objPlatform", _objPlatform);
  v.Field("_fxBreak", _fxBreak);
  v.Field("_canPush", _canPush);
  v.Field("_canBreak", _canBreak);
  v.Field("_listRewards", _listRewards);
}

void BaseObstacle::Start() {
  if (_canPush) return;
  // Otherwise the body kind set in the scene stays (a pushable block is dynamic).
  if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetIsKinematic(true);
}

// Damage is ignored: a breakable block has no hit points and breaks on the first hit.
void BaseObstacle::OnBeHit(int /*dmg*/, Vector2 /*direct*/) {
  if (_canBreak) OnDead();
}

void BaseObstacle::OnDead() {
  // The collider sits on the block's own object, which stays active, so it must be disabled
  // separately from hiding _objPlatform.
  if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetIsKinematic(true);
  if (GameObject* platform = _objPlatform.get()) platform->SetActive(false);
  if (ParticleSystem* fx = _fxBreak.get()) fx->Play();
}
