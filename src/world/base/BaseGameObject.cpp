#include "world/base/BaseGameObject.h"

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(BaseGameObject);

void BaseGameObject::DeclareFields(FieldVisitor& v) {
  v.Field("Hp", Hp);
  v.Field("Atk", Atk);
  v.Field("AtkSpeed", AtkSpeed);
  v.Field("MyTag", MyTag);
}

void BaseGameObject::OnBeHit(int dame, Vector2 /*direct*/) {
  // A second blow in the same frame (or any later one) finds the object dead already.
  if (HasDead) return;
  Hp -= dame;
  if (Hp <= 0) {
    HasDead = true;
    OnDead();
  }
}
