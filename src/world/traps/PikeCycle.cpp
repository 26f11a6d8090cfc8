/*
 * Moves a strip down and up by two tweens that start each other: Sink's completion calls Rise, and
 * Rise's calls Sink. The chain ends when the strip is gone or Stop kills the current tween.
 */
#include "world/traps/PikeCycle.h"

#include "core/Transform.h"
#include "physics/BoxCollider2D.h"

void PikeCycle::Start(Transform* strip, BoxCollider2D* box, float downHeight, Timing timing) {
  _strip.Reset(strip);
  _box.Reset(box);
  _downHeight = downHeight;
  _timing = timing;
  Sink();
}

void PikeCycle::Sink() {
  Transform* strip = _strip.get();
  if (!strip) return;
  // The callback captures this, so the cycle must stay at one address and be stopped before it is
  // destroyed.
  _tween = Tween::LocalMoveY(*strip, _downHeight, _timing.motion).SetDelay(_timing.appear).OnComplete([this] {
    if (BoxCollider2D* box = _box.get()) box->SetEnabled(false);
    Rise();
  });
}

void PikeCycle::Rise() {
  Transform* strip = _strip.get();
  if (!strip) return;
  _tween = Tween::LocalMoveY(*strip, 0.0f, _timing.motion).SetDelay(_timing.fade).OnComplete([this] {
    if (BoxCollider2D* box = _box.get()) box->SetEnabled(true);
    Sink();
  });
}
