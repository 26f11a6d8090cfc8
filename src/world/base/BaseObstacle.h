#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "world/base/IAttack.h"

class FieldVisitor;
class GameObject;
class ParticleSystem;

// A drop record set on a block in the scene: a gift template, how many, and whether it is
// thrown out. Kept as scene data; no behaviour reads it yet.
struct DropReward {
  Handle<GameObject> PrfGift;  // may be absent
  int Quantity = 0;
  bool HasForce = false;

  void DeclareFields(FieldVisitor& v);
};

// A block that can be broken by the sword (if `_canBreak`) and pushed by the hero (if
// `_canPush`). On its object: the block's own collider and, usually, a Rigidbody2D.
// Breaking disables that collider, makes the body kinematic, hides the visible part
// (`_objPlatform`) and plays `_fxBreak`; the block object itself stays in the scene.
//
// Scene fields: "_objPlatform" (object, may be absent), "_fxBreak" (ParticleSystem, may be
// absent), "_canPush", "_canBreak", "_listRewards" (list of {"PrfGift", "Quantity",
// "HasForce"}).
class BaseObstacle : public Component, public IAttack {
  COMPONENT(BaseObstacle)

 public:
  // The hit contract: a hit breaks the block when `_canBreak` is set.
  void OnBeHit(int dmg, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}

  bool canPush() const { return _canPush; }
  bool canBreak() const { return _canBreak; }
  GameObject* objPlatform() const { return _objPlatform.get(); }
  const std::vector<DropReward>& listRewards() const { return _listRewards; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  // A block the hero may not push is kinematic from its first frame.
  void Start() override;
  // Breaks the block. Calling it again repeats the same steps, with no further effect
  // beyond playing the effect again.
  void OnDead();

  Handle<GameObject> _objPlatform;
  Handle<ParticleSystem> _fxBreak;
  bool _canPush = false;
  bool _canBreak = false;
  std::vector<DropReward> _listRewards;
};
