#pragma once
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "vocab/Direction.h"

class GameObject;

// A sliding door. Its first child is the moving leaf, its second a marker of how far it opens.
// OnOpenDoor slides the leaf over `_timeMotion` towards the marker, stopping 1.25 short of it on
// the side of the rest point: along local y for Direction::Horizontal (a horizontal leaf that
// lifts or sinks), along local x for the others. OnCloseDoor slides it back to (0, 0, 0). A new
// slide replaces one under way.
//
// Units: world units, seconds.
// Scene fields: "_direct" (Direction), "_timeMotion" (seconds, 1).
// Scene operations: "OnOpenDoor", "OnCloseDoor".
class RollDoorCtrl : public Component {
  COMPONENT(RollDoorCtrl)

 public:
  static constexpr float kShortOfTarget = 1.25f;

  void OnOpenDoor();
  void OnCloseDoor();

  // Where the leaf goes when opened, in the door's local space.
  Vector3 OpenPosition() const;
  GameObject* door() const { return _door.get(); }
  float timeMotion() const { return _timeMotion; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  void SlideTo(Vector3 local);

  Direction _direct = Direction::Horizontal;
  float _timeMotion = 1.0f;
  Handle<GameObject> _door;
  Handle<GameObject> _target;
  Tween _slide;
};
