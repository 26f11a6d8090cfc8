#pragma once
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"
#include "physics/ContactCounter.h"
#include "world/base/IAttack.h"

class Collider2D;
class GameObject;

// A lever switch on a base, flipped by walking through it or by the sword. Children: the first
// child is the base, whose first child is the lit lamp (`_deOn`); the second child is the lever
// (`_cangat`), whose first child is its lit part (`_cangatOn`).
//
// The hero walking in starts a push when the lever leans towards it: off and the hero more than
// 0.5 to the left of the switch's centre, or on and the hero less than 0.5 to its left (from
// the right); the switch then moves to the "Obstacle" layer, otherwise to "Default". While
// pushing, the lever follows the hero: angle (d - 0.3) × 45 (d >= 0) or (d + 0.3) × 45
// (d < 0), d = switch x - hero x, clamped to ±45; within 5 degrees of upright the switch flips
// and invokes its list. The hero leaving before that swings the lever back without a call.
// A sword hit flips it unless the hero is pushing it.
//
// Units: world units, degrees (on: -45, off: +45), seconds.
// Scene fields: "EventOpen", "EventClose" (operation lists invoked on turning on and off).
class SwitchCtrl : public Component, public IAttack {
  COMPONENT(SwitchCtrl)

 public:
  static constexpr float kOnAngle = -45.0f;
  static constexpr float kOffAngle = 45.0f;
  static constexpr float kSwingSeconds = 0.3f;
  static constexpr float kPushFrom = 0.5f;
  static constexpr float kLeverReach = 0.3f;
  static constexpr float kFlipAngle = 5.0f;

  SceneEvent EventOpen;
  SceneEvent EventClose;

  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}

  bool isOn() const { return _isOn; }
  bool pushing() const { return _pushing; }
  GameObject* lever() const { return _cangat.get(); }
  GameObject* lampOn() const { return _deOn.get(); }
  GameObject* leverOn() const { return _cangatOn.get(); }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnUpdateLed(bool callEvent);
  float PushDistance() const;
  void MoveToLayer(const char* name);

  Handle<GameObject> _cangat;
  Handle<GameObject> _deOn;
  Handle<GameObject> _cangatOn;
  Handle<GameObject> _player;
  bool _isOn = false;
  bool _pushing = false;
  Tween _swing;
  ContactCounter _touching;
};
