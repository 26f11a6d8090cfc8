#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "world/base/IAttack.h"

class SkeletonAnimation;

// The hanging bat. A hit makes its body dynamic, throws it along the hit's direction (force
// `direct` × 200) and plays "die" once on track 0; every further hit throws it again and
// restarts "die".
//
// Scene fields: "_skeleton".
class BatMan2Ctrl : public Component, public IAttack {
  COMPONENT(BatMan2Ctrl)

 public:
  static constexpr float kThrow = 200.0f;
  static constexpr const char* kDie = "die";

  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}

  void DeclareFields(FieldVisitor& v) override;

 private:
  Handle<SkeletonAnimation> _skeleton;
};
