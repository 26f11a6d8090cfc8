/*
 * Opens a chest and runs the camera scene that follows. A hit and a touch both lead to Open, which
 * lets only the first through, starts the animation pair and launches the coroutine; OnTargetDoor
 * launches the same coroutine directly. The coroutine hands the camera from the hero to the door
 * and back, while zoom tweens run beside it without being waited for.
 */
#include "world/goals/TreasureCtrl.h"

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "meta/SoundManager.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "render/CameraController.h"
#include "render/ParticleSystem.h"
#include "world/base/IHeroControl.h"
#include "world/mechanisms/DoorTargetCtrl.h"

REGISTER_COMPONENT(TreasureCtrl);

void TreasureCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_doortarget", _doortarget);
  v.Field("_skelChest", _skelChest);
  v.Field("_fxKey", _fxKey);
  v.Method("OnTargetDoor", [this] { OnTargetDoor(); });
}

void TreasureCtrl::Start() { _player.Reset(GameObject::FindWithTag(Const::TAG_PLAYER)); }

void TreasureCtrl::OnBeHit(int /*dame*/, Vector2 /*direct*/) { Open(); }

void TreasureCtrl::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  if (!_touching.Enter(other.gameObject())) return;
  Open();
}

void TreasureCtrl::OnTriggerExit2D(Collider2D& other) {
  // Exits are passed on as well, so the counter stays in step with the enters.
  if (other.CompareTag(Const::TAG_PLAYER)) _touching.Exit(other.gameObject());
}

void TreasureCtrl::Open() {
  if (_hasOpen) return;
  // Set first, so a sword hit and a touch arriving together start one routine, not two.
  _hasOpen = true;
  if (SkeletonAnimation* chest = _skelChest.get()) {
    if (TrackEntry* opening = chest->SetAnimation("opening", false)) {
      const Handle<SkeletonAnimation> skel(chest);
      // Attached to this one play of "opening"; the looping entry gets no callback, so the switch
      // happens once.
      opening->Complete = [skel](TrackEntry&) {
        if (SkeletonAnimation* s = skel.get()) s->SetAnimation("opened", true);
      };
    }
  }
  StartCoroutine(IETargetDoor());
  PlaySound(SoundType::LootBox_Open);
}

void TreasureCtrl::OnTargetDoor() { StartCoroutine(IETargetDoor()); }

Routine TreasureCtrl::IETargetDoor() {
  CameraController* cam = CameraController::main();
  // When Start found no hero, the camera's follow target stands in. This has to happen before the
  // camera is pointed at the door, or the door would be taken for the hero.
  if (!_player && cam && cam->firstTarget()) _player.Reset(&cam->firstTarget()->gameObject());
  if (GameObject* p = _player.get()) {
    if (IHeroControl* hero = IHeroControl::Of(*p)) hero->OnActiveMe(false);
  }
  co_await WaitForSeconds(kFreezeWait);
  if (ParticleSystem* fx = _fxKey.get()) fx->Play();
  co_await WaitForSeconds(kKeyWait);
  // Fetched again after a wait, since the camera may have been replaced or removed meanwhile.
  cam = CameraController::main();
  if (cam) cam->SetFirstTarget(_doortarget ? &_doortarget->transform() : nullptr);
  // The 2 s zoom spans the next two waits (1.5 + 0.5), so it ends at about the moment of the
  // shake.
  ZoomTo(kDoorZoom);
  co_await WaitForSeconds(kLookWait);
  if (GameObject* door = _doortarget.get()) {
    if (DoorTargetCtrl* target = door->GetComponent<DoorTargetCtrl>()) target->OnOpenDoor();
  }
  co_await WaitForSeconds(kOpenWait);
  if ((cam = CameraController::main())) cam->Shake(0);
  PlaySound(SoundType::Door_Explosion);
  co_await WaitForSeconds(kShakeWait);
  if ((cam = CameraController::main())) cam->SetFirstTarget(_player ? &_player->transform() : nullptr);
  // Control returns without waiting for this zoom, which goes on for 2 s while the hero can
  // already move.
  ZoomTo(kRestZoom);
  if (GameObject* p = _player.get()) {
    if (IHeroControl* hero = IHeroControl::Of(*p)) hero->SetMyState(State::Idle);
  }
}

void TreasureCtrl::ZoomTo(float size) {
  Camera* camera = Camera::main();
  if (!camera) return;
  const Handle<Camera> cam(camera);
  // Starts from the current size, whatever an earlier zoom left, and is linked to the camera, not
  // to the chest.
  Tween::To([cam] { return cam ? cam->orthographicSize() : 0.0f; },
            [cam](float v) {
              if (Camera* c = cam.get()) c->SetOrthographicSize(v);
            },
            size, kZoomSeconds)
      .SetLink(*camera);
}

void TreasureCtrl::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}
