#include "game/KeyboardControls.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "flow/IGameFlow.h"
#include "input/Input.h"
#include "player/StickmanCtrl.h"
#include "ui/Button.h"

REGISTER_COMPONENT(KeyboardControls);

void KeyboardControls::DeclareFields(FieldVisitor& v) {
  v.Field("_pauseButton", _pauseButton);
  v.Field("_continueButton", _continueButton);
  v.Field("onMove", onMove);
  v.Field("onJump", onJump);
  v.Field("onAttack", onAttack);
}

void KeyboardControls::Update() {
  const float axis = Input::GetAxisRaw("Horizontal");
  // A hero that appears while a direction is held (a level loaded or reloaded) gets it at once,
  // as it would a new press: the earlier press went to the hero before it, or to nobody.
  StickmanCtrl* hero = Hero();
  if (hero && hero->started() && _movedHero.get() != hero) {
    _movedHero.Reset(hero);
    if (axis != 0.0f) {
      Move(axis);
      _sentAxis = axis;
    }
  }
  if (axis != _sentAxis) {
    if (axis == 0.0f) {
      Stop();
    } else {
      Move(axis);
    }
    _sentAxis = axis;
  }
  if (Input::GetKeyDown(KeyCode::W) || Input::GetKeyDown(KeyCode::Space) ||
      Input::GetGamepadButtonDown(GamepadButton::South)) {
    Jump();
  }
  if (Input::GetKeyDown(KeyCode::J) || Input::GetGamepadButtonDown(GamepadButton::West)) Attack();
  if (Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Start)) TogglePause();
}

void KeyboardControls::OnDisable() {
  // A held key must not keep the hero running while these controls are off.
  if (_sentAxis != 0.0f) Stop();
  _sentAxis = 0.0f;
}

StickmanCtrl* KeyboardControls::Hero() {
  if (StickmanCtrl* hero = _hero.get()) return hero;
  StickmanCtrl* found = gameObject().GetComponent<StickmanCtrl>();
  if (!found) {
    if (GameObject* player = GameObject::FindWithTag(Const::TAG_PLAYER)) found = player->GetComponent<StickmanCtrl>();
  }
  _hero.Reset(found);
  return found;
}

void KeyboardControls::Move(float axis) {
  onMove.Invoke();
  if (IGameFlow* game = IGameFlow::Current()) game->OnControllMove(axis);
}

void KeyboardControls::Stop() {
  if (IGameFlow* game = IGameFlow::Current()) game->OnControllStop();
}

void KeyboardControls::Jump() {
  onJump.Invoke();
  if (IGameFlow* game = IGameFlow::Current()) game->OnClickJump();
}

void KeyboardControls::Attack() {
  onAttack.Invoke();
  if (IGameFlow* game = IGameFlow::Current()) game->OnClickAttack();
}

void KeyboardControls::TogglePause() {
  // The pause panel (and its continue button) shows only while paused; the pause button stays.
  if (!Press(_continueButton.get())) Press(_pauseButton.get());
}

bool KeyboardControls::Press(Button* button) {
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  button->onClick().Invoke();
  return true;
}
