#pragma once
#include <deque>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"

class EggCtrl;

// The egg-dropping bat: `_batman` flies straight between `_pointA` and `_pointB` at 1.2 per
// second (turning about the vertical axis: 0 towards A, 180 towards B) and drops an egg at
// random periods (3 to 6 s the first time, 2 to 6 s later). Its 10 eggs are made from
// `_prfEgg` on its first frame, as children of this object, and reused: a burst egg comes back
// to the queue 2 s later; with all 10 out it drops nothing.
//
// Scene fields: "_batman", "_pointA", "_pointB", "_prfEgg" (a template object).
class BatmanCtrl : public Component {
  COMPONENT(BatmanCtrl)

 public:
  static constexpr int kEggs = 10;
  static constexpr float kSpeed = 1.2f;
  static constexpr float kArrive = 0.2f;

  // Returns an egg to the queue (hidden), unless it is queued already.
  void TakePool(EggCtrl* egg);

  size_t freeEggs() const { return _allEgg.size(); }
  bool headingForA() const { return _isPointA; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<GameObject> _batman;
  Handle<GameObject> _pointA;
  Handle<GameObject> _pointB;
  Handle<GameObject> _prfEgg;

  std::deque<Handle<EggCtrl>> _allEgg;
  Vector2 _target;
  float _countFire = 0.0f;
  float _timeFire = 0.0f;
  bool _isPointA = true;
};
