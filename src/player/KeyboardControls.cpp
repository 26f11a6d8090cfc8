/*
 * Translates the raw horizontal axis and a gamepad button into calls on the hero, sending a move
 * or stop only when the axis differs from the last value sent.
 */
#include "player/KeyboardControls.h"

#include "core/GameObject.h"
#include "game/Const.h"
#include "input/Input.h"
#include "player/StickmanCtrl.h"

REGISTER_COMPONENT(KeyboardControls);

void KeyboardControls::Update() {
  const float axis = Input::GetAxisRaw("Horizontal");
  if (axis != _sentAxis) {
    if (axis == 0.0f) {
      Stop();
    } else {
      Move(axis);
    }
    // Recorded even when no hero was found, so a key held since before the hero appeared is not
    // sent until the axis changes.
    _sentAxis = axis;
  }
  if (Input::GetGamepadButtonDown(GamepadButton::South)) Jump();
}

void KeyboardControls::OnDisable() {
  // A held key must not keep the hero running while these controls are off.
  if (_sentAxis != 0.0f) Stop();
  _sentAxis = 0.0f;
}

StickmanCtrl* KeyboardControls::Hero() {
  // The search runs again whenever the cached handle gives null.
  if (StickmanCtrl* hero = _hero.get()) return hero;
  StickmanCtrl* found = gameObject().GetComponent<StickmanCtrl>();
  if (!found) {
    if (GameObject* player = GameObject::FindWithTag(Const::TAG_PLAYER)) found = player->GetComponent<StickmanCtrl>();
  }
  _hero.Reset(found);
  return found;
}

void KeyboardControls::Move(float axis) {
  if (StickmanCtrl* hero = Hero()) hero->OnControllMove(axis);
}

void KeyboardControls::Stop() {
  if (StickmanCtrl* hero = Hero()) hero->OnStop();
}

void KeyboardControls::Jump() {
  if (StickmanCtrl* hero = Hero()) hero->OnClickJump();
}
