#include "world/platforms/Elevator.h"

#include <algorithm>

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "game/Const.h"
#include "physics/Collision2D.h"

REGISTER_COMPONENT(Elevator);

void Elevator::DeclareFields(FieldVisitor& v) {
  v.Field("_animElevator", _animElevator);
  v.Method("OnStopElevator", [this] { OnStopElevator(); });
}

void Elevator::Awake() {
  if (!_animElevator) _animElevator.Reset(gameObject().GetComponentInParent<Animator>());
}

void Elevator::OnStopElevator() {
  if (!_animElevator) return;
  StartCoroutine(IEStopElevator());
}

Routine Elevator::IEStopElevator() {
  if (Animator* anim = _animElevator.get()) anim->SetEnabled(false);
  co_await WaitForSeconds(kStopSeconds);
  if (Animator* anim = _animElevator.get()) anim->SetEnabled(true);
}

int Elevator::AddTouch(GameObject& obj) {
  for (Touch& t : _touching) {
    if (t.object.get() == &obj) return ++t.count;
  }
  _touching.push_back({Handle<GameObject>(&obj), 1});
  return 1;
}

int Elevator::RemoveTouch(GameObject& obj) {
  // Entries of objects that no longer exist go too.
  std::erase_if(_touching, [](const Touch& t) { return !t.object; });
  for (auto it = _touching.begin(); it != _touching.end(); ++it) {
    if (it->object.get() != &obj) continue;
    if (--it->count > 0) return it->count;
    _touching.erase(it);
    return 0;
  }
  return 0;
}

void Elevator::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  if (AddTouch(*other) == 1) other->SetParent(&gameObject(), true);
}

void Elevator::OnCollisionExit2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  if (RemoveTouch(*other) > 0) return;
  if (other->parent() == &gameObject()) other->SetParent(nullptr, true);
}
