/*
 * Breaks a crate by either of two paths that end in OnDead: a hit starts a fuse coroutine that
 * blinks the platform's sprite first, while contact with the player skips the fuse.
 */
#include "world/traps/TNTCtrl.h"

#include "core/Color.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "physics/Collision2D.h"
#include "render/SpriteRenderer.h"

REGISTER_COMPONENT(TNTCtrl);

namespace {
constexpr Color kBlinkWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlinkRed{1.0f, 0.5f, 0.5f, 1.0f};
}  // namespace

void TNTCtrl::OnBeHit(int /*dmg*/, Vector2 /*direct*/) {
  if (_hasAttack) return;
  _hasAttack = true;
  StartCoroutine(IEFuse());
}

Routine TNTCtrl::IEFuse() {
  for (int step = 0; step < kFuseSteps; ++step) {
    // Read through the handle on every step, since the platform may go away during a wait. The
    // fuse keeps its full length of 15 × 0.3 = 4.5 s even with nothing to blink.
    GameObject* platform = _objPlatform.get();
    if (auto* sprite = platform ? platform->GetComponent<SpriteRenderer>() : nullptr) {
      sprite->SetColor(step % 2 == 0 ? kBlinkWhite : kBlinkRed);
    }
    co_await WaitForSeconds(kFuseStepSeconds);
  }
  OnDead();
}

void TNTCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Const::TAG_PLAYER)) return;
  if (_touching.Enter(*collision.gameObject)) OnDead();
}

void TNTCtrl::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject) _touching.Exit(*collision.gameObject);
}
