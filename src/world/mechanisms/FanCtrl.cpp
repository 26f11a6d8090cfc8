/*
 * Switches a fan's animation, wind zone and effect together, so the three agree after either call.
 * Start applies the scene's choice through the same two methods that scene events can call later.
 */
#include "world/mechanisms/FanCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(FanCtrl);

void FanCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_isOpen", _isOpen);
  v.Field("_skelFan", _skelFan);
  v.Field("_fxWin", _fxWin);
  v.Field("_boxWind", _boxWind);
  v.Method("OnOpen", [this] { OnOpen(); });
  v.Method("OnStop", [this] { OnStop(); });
}

void FanCtrl::Start() {
  if (_isOpen) {
    OnOpen();
  } else {
    // Stopping explicitly also turns off a wind zone that the scene left active.
    OnStop();
  }
}

void FanCtrl::OnOpen() {
  if (SkeletonAnimation* fan = _skelFan.get()) fan->SetAnimation("On", true);
  if (GameObject* wind = _boxWind.get()) wind->SetActive(true);
  if (ParticleSystem* fx = _fxWin.get()) fx->Play();
}

void FanCtrl::OnStop() {
  if (SkeletonAnimation* fan = _skelFan.get()) fan->SetAnimation("Off", true);
  if (GameObject* wind = _boxWind.get()) wind->SetActive(false);
  if (ParticleSystem* fx = _fxWin.get()) fx->Stop();
}
