/*
 * Turns an overlap test at the feet into landing and take-off callbacks, and passes trigger
 * contacts with tagged items on to their attack contract.
 */
#include "player/GroundCheck.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "vocab/Layers.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "world/base/IAttack.h"

REGISTER_COMPONENT(GroundCheck);

void GroundCheck::OnSetEvent(std::function<void()> evtOnground, std::function<void()> evtExit) {
  _evtOnground = std::move(evtOnground);
  _evtExitGround = std::move(evtExit);
}

void GroundCheck::SetOnGround(bool value) {
  if (value == _onGround) return;
  // Stored before the callback runs, so a callback that asks OnGround() already gets the new
  // value.
  _onGround = value;
  const auto& evt = value ? _evtOnground : _evtExitGround;
  if (evt) evt();
}

void GroundCheck::FixedUpdate() {
  const Vector2 at = transform().position();
  SetOnGround(Physics2D::OverlapCircle(at, kRadius, Layers::kFeetMask) != nullptr);
}

void GroundCheck::OnTriggerEnter2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  if (!obj.CompareTag(Const::TAG_ITEM)) return;
  if (IAttack* hit = IAttack::Of(obj)) hit->OnLegHit();
}
