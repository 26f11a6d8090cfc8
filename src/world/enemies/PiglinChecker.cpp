#include "world/enemies/PiglinChecker.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/enemies/PiglinCtrl.h"

REGISTER_COMPONENT(PiglinChecker);

void PiglinChecker::DeclareFields(FieldVisitor& v) { v.Field("_ctrl", _ctrl); }

void PiglinChecker::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  _inside.Enter(obj);
  // Every entering collider sets it: a hero let go after a blow is taken up again when another
  // of its colliders comes in.
  if (PiglinCtrl* ctrl = _ctrl.get()) ctrl->OnSetPlayer(&obj);
}

void PiglinChecker::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  if (!_inside.Exit(obj) && _inside.Count(obj) > 0) return;
  PiglinCtrl* ctrl = _ctrl.get();
  if (ctrl && ctrl->player() == &obj) ctrl->OnRemovePlayer();
}
