/*
 * Opens an exit door in two steps: the open flag and the effect come at once, the swap of closed
 * look for portal after a delay in a coroutine.
 */
#include "world/mechanisms/DoorTargetCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "render/ParticleSystem.h"

REGISTER_COMPONENT(DoorTargetCtrl);

void DoorTargetCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("HasOpen", HasOpen);
  v.Field("_maskDoor", _maskDoor);
  v.Field("_fxOpen", _fxOpen);
  v.Field("_fxDoor", _fxDoor);
  v.Method("OnOpenDoor", [this] { OnOpenDoor(); });
}

// Each door that starts overwrites the shared handle, so Instance() gives the latest one.
void DoorTargetCtrl::Start() { _instance.Reset(this); }

void DoorTargetCtrl::OnOpenDoor() {
  HasOpen = true;
  if (ParticleSystem* fx = _fxOpen.get()) fx->Play();
  StartCoroutine(IEShowPortal());
}

Routine DoorTargetCtrl::IEShowPortal() {
  co_await WaitForSeconds(kShowPortalSeconds);
  if (GameObject* portal = _fxDoor.get()) portal->SetActive(true);
  if (GameObject* mask = _maskDoor.get()) mask->SetActive(false);
}
