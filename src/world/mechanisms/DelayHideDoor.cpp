/*
 * Plays a one-time camera scene around a sliding door: OnMoveToDoor lets the first call through
 * and starts a coroutine, which freezes the hero, shows the target, opens the door and gives
 * camera and control back.
 */
#include "world/mechanisms/DelayHideDoor.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/CameraController.h"
#include "world/base/IHeroControl.h"
#include "world/mechanisms/RollDoorCtrl.h"

REGISTER_COMPONENT(DelayHideDoor);

void DelayHideDoor::DeclareFields(FieldVisitor& v) {
  v.Field("_player", _player);
  v.Field("_rooldoor", _rooldoor);
  v.Field("_target", _target);
  v.Method("OnMoveToDoor", [this] { OnMoveToDoor(); });
}

void DelayHideDoor::OnMoveToDoor() {
  if (_hasOpen) return;
  _hasOpen = true;
  StartCoroutine(IEMoveToDoor());
}

Routine DelayHideDoor::IEMoveToDoor() {
  CameraController* cam = CameraController::main();
  // Must come before the camera is retargeted below; afterwards its first target would be the
  // shown object, not the hero.
  if (!_player && cam && cam->firstTarget()) _player.Reset(&cam->firstTarget()->gameObject());
  if (GameObject* p = _player.get()) {
    if (IHeroControl* hero = IHeroControl::Of(*p)) hero->OnActiveMe(false);
  }
  if (cam) cam->SetFirstTarget(_target ? &_target->transform() : nullptr);
  co_await WaitForSeconds(kLookWait);
  if (RollDoorCtrl* door = _rooldoor.get()) door->OnOpenDoor();
  co_await WaitForSeconds(kOpenWait);
  // The camera is looked up again because it may have changed during the waits.
  if ((cam = CameraController::main())) cam->SetFirstTarget(_player ? &_player->transform() : nullptr);
  if (GameObject* p = _player.get()) {
    if (IHeroControl* hero = IHeroControl::Of(*p)) hero->SetMyState(State::Idle);
  }
}
