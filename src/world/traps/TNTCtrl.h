#pragma once
#include "core/ComponentRegistry.h"
#include "core/Routine.h"
#include "physics/ContactCounter.h"
#include "world/base/BaseObstacle.h"

struct Collision2D;

// An explosive crate (tag "TNT"), a BaseObstacle. A sword hit lights the fuse once: the
// crate's picture (the SpriteRenderer of `_objPlatform`) blinks white and red, 15 steps of
// 0.3 s, then the crate breaks (BaseObstacle::OnDead). A later hit does not restart the fuse,
// and `_canBreak` is not consulted. The hero colliding with it breaks it at once, lit or not
// (the hero's own death by the blast is the hero's reaction to the same contact). A crate lit
// and then touched breaks twice: the fuse runs on and breaks it again at its end.
//
// Scene fields: those of BaseObstacle.
class TNTCtrl : public BaseObstacle {
  COMPONENT(TNTCtrl)

 public:
  static constexpr int kFuseSteps = 15;
  static constexpr float kFuseStepSeconds = 0.3f;

  void OnBeHit(int dmg, Vector2 direct) override;

  bool hasAttack() const { return _hasAttack; }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 private:
  Routine IEFuse();

  bool _hasAttack = false;
  ContactCounter _touching;  // the hero's body and heels touch it once
};
