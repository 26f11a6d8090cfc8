#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"

// A fish swimming at random in the box between `_min` and `_max`: `_fish` swims straight at
// 0.5 per second to a random point of the box; within 0.2 of it a new point is drawn and the
// fish turns to face it (0 about the vertical axis when it lies to the right, else 180).
//
// Scene fields: "_min", "_max", "_fish".
class FishCtrl : public Component {
  COMPONENT(FishCtrl)

 public:
  static constexpr float kSpeed = 0.5f;
  static constexpr float kArrive = 0.2f;

  Vector2 target() const { return _target; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector2 RandomPoint() const;

  Handle<GameObject> _min;
  Handle<GameObject> _max;
  Handle<GameObject> _fish;
  Vector2 _target;
};
