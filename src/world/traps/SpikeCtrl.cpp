/*
 * Switches a trap box on and off from an endless coroutine begun in Start. SetArmed applies each
 * state to the collider at once, while the picture follows with a short tween.
 */
#include "world/traps/SpikeCtrl.h"

#include "anim/Tween.h"
#include "anim/TweenManager.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(SpikeCtrl);

void SpikeCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_fx", _fx);
  v.Field("_look", _look);
}

void SpikeCtrl::Start() {
  // Found before the coroutine starts, since its first step already switches the box.
  _trapBox.Reset(gameObject().GetComponent<Collider2D>());
  StartCoroutine(IESpike());
}

Routine SpikeCtrl::IESpike() {
  for (;;) {
    if (ParticleSystem* fx = _fx.get()) fx->Play();
    SetArmed(true);
    co_await WaitForSeconds(kOnSeconds);
    SetArmed(false);
    co_await WaitForSeconds(kOffSeconds);
  }
}

void SpikeCtrl::SetArmed(bool armed) {
  if (Collider2D* box = _trapBox.get()) box->SetEnabled(armed);
  Transform* look = _look.get();
  if (!look) return;
  // A move still running on the picture would compete with the new one for its height, so it is
  // killed first.
  TweenManager::Instance().Kill(look);
  Tween::LocalMoveY(*look, armed ? 0.0f : -kLookSink, armed ? kLookRiseSeconds : kLookSinkSeconds);
}
