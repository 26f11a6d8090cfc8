#include "world/traps/AutoArrow.h"

#include "anim/Animator.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(AutoArrow);

void AutoArrow::Start() {
  Transform* parent = transform().parent();
  _myAnim.Reset(parent ? parent->gameObject().GetComponent<Animator>() : nullptr);
}

void AutoArrow::OnTriggerEnter2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (!obj.CompareTag(Const::TAG_PLAYER)) return;
  if (!FirstTouch(obj)) return;
  if (Animator* anim = _myAnim.get()) anim->SetTrigger(kTrigger);
}

void AutoArrow::OnTriggerExit2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (obj.CompareTag(Const::TAG_PLAYER)) LastTouch(obj);
}

bool AutoArrow::FirstTouch(GameObject& other) {
  for (auto it = _inside.begin(); it != _inside.end();) {
    if (!it->object) {
      it = _inside.erase(it);  // destroyed objects send no exit
      continue;
    }
    if (it->object.get() == &other) return ++it->count == 1;
    ++it;
  }
  _inside.push_back({Handle<GameObject>(&other), 1});
  return true;
}

void AutoArrow::LastTouch(GameObject& other) {
  for (auto it = _inside.begin(); it != _inside.end(); ++it) {
    if (it->object.get() != &other) continue;
    if (--it->count <= 0) _inside.erase(it);
    return;
  }
}
