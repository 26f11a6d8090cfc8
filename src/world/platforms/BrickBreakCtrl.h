#pragma once
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "world/base/BaseObstacle.h"

class GameObject;

// A brick that takes two sword hits, a BaseObstacle. The first hit cracks it: the cracked
// picture `_sprBreak` is shown. Every later hit breaks it (BaseObstacle::OnDead: the brick's
// collider goes off, its picture `_objPlatform` is hidden and `_fxBreak` plays). `_canBreak`
// is not consulted.
//
// Pictures here are drawn objects rather than swapped images, so the cracked picture is an
// object (the cracks drawn over the whole brick, best placed inside `_objPlatform` so that it
// goes with it) that stays hidden until the first hit.
//
// Scene fields: those of BaseObstacle, and "_sprBreak" (object, may be absent: the first hit
// then only counts).
class BrickBreakCtrl : public BaseObstacle {
  COMPONENT(BrickBreakCtrl)

 public:
  void OnBeHit(int dmg, Vector2 direct) override;

  // Hits taken.
  int count() const { return _count; }
  GameObject* sprBreak() const { return _sprBreak.get(); }

  void DeclareFields(FieldVisitor& v) override;

 private:
  Handle<GameObject> _sprBreak;
  int _count = 0;
};
