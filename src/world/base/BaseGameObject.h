#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "vocab/TAG.h"
#include "world/base/IAttack.h"

// A level object with hit points. A hit takes `dame` points off; at 0 or below the object
// dies, once in its life (OnDead). There is no way back from dead.
//
// Scene fields: "Hp", "Atk", "AtkSpeed", "MyTag" ("None" or "Stone"). Atk, AtkSpeed and
// MyTag are kept for scene data; no behaviour reads them.
class BaseGameObject : public Component, public IAttack {
  COMPONENT(BaseGameObject)

 public:
  int Hp = 0;
  int Atk = 0;
  float AtkSpeed = 0.0f;
  TAG MyTag = TAG::None;

  // The hit contract. Final: subclasses react through OnDead.
  void OnBeHit(int dame, Vector2 direct) final;
  void OnHeadHit() final {}
  void OnLegHit() final {}

  bool hasDead() const { return HasDead; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  // Called once, when the hit points first reach 0 or below. Does nothing here.
  virtual void OnDead() {}

  bool HasDead = false;
};
