#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "core/Vector2.h"

class GameObject;

// The boss's reward. When the boss's death animation ends it calls OnShowAsset(pos): the
// reward chest `_treasure` is put at pos and shown, hopping on an upward force of 250 (once,
// in the normal force mode), the caption `_title` is hidden, and 1.5 s later the hidden
// children of `_containerCollect` (coins and the like) appear one by one, 0.05 s apart.
//
// Units: world units, seconds.
// Scene fields: "_treasure" (object with a Rigidbody2D, hidden in the scene), "_containerCollect"
// (object whose children start hidden), "_title" (object); each may be absent.
class CollectAssetBoss : public Component {
  COMPONENT(CollectAssetBoss)

 public:
  static constexpr float kHopForce = 250.0f;
  static constexpr float kCollectWait = 1.5f;
  static constexpr float kCollectGap = 0.05f;

  void OnShowAsset(Vector2 pos);

  void DeclareFields(FieldVisitor& v) override;

 private:
  Routine IEShowAsset();

  Handle<GameObject> _treasure;
  Handle<GameObject> _containerCollect;
  Handle<GameObject> _title;
};
