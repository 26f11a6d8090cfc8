/*
 * Turns a hit into a throw and a death animation; the damage value is ignored, and nothing here
 * removes the object.
 */
#include "world/enemies/BatMan2Ctrl.h"

#include "anim/SkeletonAnimation.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(BatMan2Ctrl);

void BatMan2Ctrl::DeclareFields(FieldVisitor& v) { v.Field("_skeleton", _skeleton); }

void BatMan2Ctrl::OnBeHit(int /*dame*/, Vector2 direct) {
  if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) {
    // Comes before the force, which moves only dynamic bodies.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->AddForce(direct * kThrow);
  }
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(kDie, false);
}
