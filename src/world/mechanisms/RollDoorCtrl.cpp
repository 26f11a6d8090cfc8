/*
 * Slides a door leaf between its rest point and a point near a marker. Start finds both children
 * and puts the leaf at rest; the two scene operations then hand a goal to SlideTo, which owns the
 * one running tween.
 */
#include "world/mechanisms/RollDoorCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"

REGISTER_COMPONENT(RollDoorCtrl);

void RollDoorCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_direct", _direct);
  v.Field("_timeMotion", _timeMotion);
  v.Method("OnOpenDoor", [this] { OnOpenDoor(); });
  v.Method("OnCloseDoor", [this] { OnCloseDoor(); });
}

void RollDoorCtrl::Start() {
  _door.Reset(gameObject().GetChild(0));
  _target.Reset(gameObject().GetChild(1));
  if (GameObject* leaf = _door.get()) leaf->transform().SetLocalPosition(Vector3{});
}

Vector3 RollDoorCtrl::OpenPosition() const {
  const GameObject* leaf = _door.get();
  // Starting from the leaf's current position leaves the other axis as it is.
  Vector3 to = leaf ? leaf->transform().localPosition() : Vector3{};
  const GameObject* marker = _target.get();
  if (!marker) return to;
  const Vector3 t = marker->transform().localPosition();
  if (_direct == Direction::Horizontal) {
    // A marker at y = 4 gives 2.75, one at y = -4 gives -2.75.
    to.y = t.y - (t.y >= 0.0f ? 1.0f : -1.0f) * kShortOfTarget;
  } else {
    to.x = t.x - (t.x >= 0.0f ? 1.0f : -1.0f) * kShortOfTarget;
  }
  return to;
}

void RollDoorCtrl::OnOpenDoor() { SlideTo(OpenPosition()); }

void RollDoorCtrl::OnCloseDoor() { SlideTo(Vector3{}); }

void RollDoorCtrl::SlideTo(Vector3 local) {
  GameObject* leaf = _door.get();
  if (!leaf) return;
  // Two live tweens would both write the leaf's position, so the old one ends first.
  _slide.Kill();
  _slide = Tween::LocalMove(leaf->transform(), local, _timeMotion).SetLink(*leaf);
}
