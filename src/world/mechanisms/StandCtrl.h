#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"

class Collider2D;
class GameObject;

// A pressure plate. Anything in its trigger presses it (checked every physics step): the plate
// (its first child) sinks to local height -0.155 over 0.2 s, then EventOn is invoked. The end of
// any contact while pressed releases it: the plate rises back to 0 over 0.2 s, then EventOff is
// invoked; a body still on it presses it again at the next step. A press and a release that
// overlap both finish, so their lists run in the order the moves began.
//
// Units: world units, seconds.
// Scene fields: "EventOn", "EventOff" (operation lists).
class StandCtrl : public Component {
  COMPONENT(StandCtrl)

 public:
  static constexpr float kPressedHeight = -0.155f;
  static constexpr float kMoveSeconds = 0.2f;

  SceneEvent EventOn;
  SceneEvent EventOff;

  bool hasOpen() const { return _hasOpen; }
  GameObject* plate() const { return _congligh.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Handle<GameObject> _congligh;
  bool _hasOpen = false;
  int _contacts = 0;  // colliders in the trigger now
};
