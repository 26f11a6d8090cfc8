/*
 * Presents a reward in two stages: OnShowAsset places the chest and hides the caption at once,
 * then a coroutine shows the chest, waits, and activates the container's children in order.
 */
#include "world/goals/CollectAssetBoss.h"

#include <vector>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(CollectAssetBoss);

void CollectAssetBoss::DeclareFields(FieldVisitor& v) {
  v.Field("_treasure", _treasure);
  v.Field("_containerCollect", _containerCollect);
  v.Field("_title", _title);
}

void CollectAssetBoss::OnShowAsset(Vector2 pos) {
  if (GameObject* chest = _treasure.get()) chest->transform().SetPosition(Vector3{pos.x, pos.y, 0.0f});
  if (GameObject* title = _title.get()) title->SetActive(false);
  StartCoroutine(IEShowAsset());
}

Routine CollectAssetBoss::IEShowAsset() {
  if (GameObject* chest = _treasure.get()) {
    chest->SetActive(true);
    if (Rigidbody2D* body = chest->GetComponent<Rigidbody2D>()) body->AddForce(Vector2{0.0f, kHopForce});
  }
  co_await WaitForSeconds(kCollectWait);
  // Handles, so a child destroyed meanwhile is skipped.
  std::vector<Handle<GameObject>> items;
  // The children are listed after the wait, so one added during it is included, while one added
  // during the reveal is not.
  if (GameObject* box = _containerCollect.get()) {
    for (size_t i = 0; i < box->childCount(); ++i) items.emplace_back(box->GetChild(i));
  }
  for (const Handle<GameObject>& item : items) {
    if (GameObject* g = item.get()) g->SetActive(true);
    // The gap follows a destroyed child too; with four children the last appears 1.5 + 3 × 0.05 =
    // 1.65 s after the start.
    co_await WaitForSeconds(kCollectGap);
  }
}
