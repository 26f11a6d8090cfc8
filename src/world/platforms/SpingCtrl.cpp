#include "world/platforms/SpingCtrl.h"

#include <algorithm>

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"
#include "world/base/IPushable.h"

REGISTER_COMPONENT(SpingCtrl);

void SpingCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_xForce", _xForce);
  v.Field("_myAnim", _myAnim);
  v.Method("OnPush", [this] { OnPush(); });
}

void SpingCtrl::Awake() {
  if (!_myAnim) _myAnim.Reset(gameObject().GetComponent<Animator>());
}

void SpingCtrl::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  _touching.Enter(obj);
  // Every collider that arrives from above counts: a hero that walked into the side and then
  // climbed on top is pushed when its heels come down on it.
  if (obj.transform().position().y <= transform().position().y) return;
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kPushTrigger);
  _player.Reset(&obj);
}

void SpingCtrl::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  GameObject& obj = other.gameObject();
  // Only when the last of its colliders has left (one that was never counted leaves at once).
  if (!_touching.Exit(obj) && _touching.Count(obj) > 0) return;
  if (_player.get() == &obj) _player.Reset();
}

void SpingCtrl::OnPush() {
  GameObject* player = _player.get();
  if (!player) return;
  if (IPushable* pushed = IPushable::Of(*player)) pushed->OnSpringPush(_xForce);
}
