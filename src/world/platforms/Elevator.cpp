/*
 * Carries the hero on an animated cabin and pauses the animation on request. The collision
 * callbacks use `_touching` to treat the hero's several colliders as one rider, while
 * OnStopElevator runs a timed coroutine that switches the animator off and on.
 */
#include "world/platforms/Elevator.h"

#include <algorithm>

#include "anim/Animator.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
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

void Elevator::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  // Enter is true for the first touching collider, so further ones don't parent the hero again.
  if (_touching.Enter(*other)) other->SetParent(&gameObject(), true);
}

void Elevator::OnCollisionExit2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  // With body and one heel touching, the heel's exit leaves a count of 1 and the hero stays
  // aboard.
  if (!_touching.Exit(*other) && _touching.Count(*other) > 0) return;
  // A hero that now has another parent must not be pulled away from it.
  if (other->parent() == &gameObject()) other->SetParent(nullptr, true);
}
