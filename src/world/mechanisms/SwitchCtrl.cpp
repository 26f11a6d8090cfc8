/*
 * Turns the hero's walk through a trigger, or a hit, into an on/off state shown by lamp and lever
 * and reported through two event lists. OnTriggerEnter2D decides whether a push begins, Update
 * then turns the lever until it flips or the push is lost, and OnUpdateLed brings the pictures in
 * line with `_isOn`. `_pushing` tells who drives the lever's angle: Update while it is set, the
 * `_swing` tween otherwise.
 */
#include "world/mechanisms/SwitchCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/LayerMask.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(SwitchCtrl);

void SwitchCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("EventOpen", EventOpen);
  v.Field("EventClose", EventClose);
}

void SwitchCtrl::Start() {
  GameObject& self = gameObject();
  if (GameObject* base = self.GetChild(0)) _deOn.Reset(base->GetChild(0));
  _cangat.Reset(self.GetChild(1));
  if (GameObject* lever = _cangat.get()) _cangatOn.Reset(lever->GetChild(0));
  _isOn = false;
  OnUpdateLed(false);
}

void SwitchCtrl::MoveToLayer(const char* name) {
  const int layer = LayerMask::NameToLayer(name);
  // An unknown name gives a negative number, and the object then keeps its layer.
  if (layer >= 0) gameObject().SetLayer(layer);
}

float SwitchCtrl::PushDistance() const {
  const GameObject* hero = _player.get();
  return hero ? transform().position().x - hero->transform().position().x : 0.0f;
}

void SwitchCtrl::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  if (!_touching.Enter(other.gameObject())) return;  // the hero's other colliders
  const float d = transform().position().x - other.transform().position().x;
  if ((_isOn && d < kPushFrom) || (!_isOn && d > kPushFrom)) {
    _pushing = true;
    _player.Reset(&other.gameObject());
    // A swing still running would compete with Update for the lever's angle.
    _swing.Kill();
    MoveToLayer("Obstacle");
  } else {
    MoveToLayer("Default");
  }
}

void SwitchCtrl::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  if (!_touching.Exit(other.gameObject())) return;
  if (!_pushing) return;
  _pushing = false;
  _player.Reset();
  OnUpdateLed(false);  // a half-pushed lever swings back
}

void SwitchCtrl::Update() {
  if (!_pushing) return;
  GameObject* lever = _cangat.get();
  // If the hero or the lever disappears during a push, the push ends here without waiting for a
  // trigger exit.
  if (!_player || !lever) {
    _pushing = false;
    OnUpdateLed(false);
    return;
  }
  const float d = PushDistance();
  // Hero 1.5 to the left: 1.2 × 45 = 54, clamped to 45. At 0.4 to the left it is 4.5, inside the
  // flip range; from the right, d = -0.4 gives -4.5.
  const float a = std::clamp((d >= 0.0f ? d - kLeverReach : d + kLeverReach) * 45.0f, kOnAngle, kOffAngle);
  Vector3 euler = lever->transform().localEulerAngles();
  euler.z = a;
  lever->transform().SetLocalEulerAngles(euler);
  if (std::abs(a) <= kFlipAngle) {
    // Ending the push first keeps the next Update from overwriting the swing that OnUpdateLed
    // starts. `_isOn` has to change before that call, which reads it.
    _pushing = false;
    _isOn = !_isOn;
    OnUpdateLed(true);
  }
}

void SwitchCtrl::OnBeHit(int /*dame*/, Vector2 /*direct*/) {
  if (_pushing) return;
  _isOn = !_isOn;
  OnUpdateLed(true);
}

void SwitchCtrl::OnUpdateLed(bool callEvent) {
  if (GameObject* lamp = _deOn.get()) lamp->SetActive(_isOn);
  if (GameObject* lit = _cangatOn.get()) lit->SetActive(_isOn);
  if (GameObject* lever = _cangat.get()) {
    _swing.Kill();
    Vector3 euler = lever->transform().localEulerAngles();
    euler.z = _isOn ? kOnAngle : kOffAngle;
    _swing = Tween::LocalRotate(lever->transform(), euler, kSwingSeconds).SetLink(*lever);
  }
  if (!callEvent) return;
  if (_isOn) {
    EventOpen.Invoke();
  } else {
    EventClose.Invoke();
  }
}
