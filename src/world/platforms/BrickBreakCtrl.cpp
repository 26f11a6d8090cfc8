/*
 * Counts hits on a brick, showing the cracks on the first and handing later ones to the base
 * class.
 */
#include "world/platforms/BrickBreakCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"

REGISTER_COMPONENT(BrickBreakCtrl);

void BrickBreakCtrl::DeclareFields(FieldVisitor& v) {
  // Without this call the inherited scene fields would not be declared.
  BaseObstacle::DeclareFields(v);
  v.Field("_sprBreak", _sprBreak);
}

void BrickBreakCtrl::OnBeHit(int /*dmg*/, Vector2 /*direct*/) {
  const int hits = _count++;
  if (hits == 0) {
    if (GameObject* cracked = _sprBreak.get()) cracked->SetActive(true);
    return;
  }
  OnDead();
}
