#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/SceneEvent.h"

class Button;
class StickmanCtrl;

// The desktop controls: the arrow keys and A/D (and a gamepad's left stick or d-pad) move, W,
// space and a gamepad's bottom face button jump, J (or the gamepad's left face button) attacks,
// Escape (or the gamepad's Start) presses the continue button while the pause panel shows, else
// the pause button. The moves act like the on-screen controls: a new direction is a press of a
// move control (axis ±1 for keys and d-pad, the stick's value), no direction its release, the
// jump keys the jump control (which needs ground).
//
// Every call goes through the game flow's control relay (the game controller), which hands it
// to the handlers the hero registered; nothing happens while there is no game flow. A direction
// held while a new hero appears (a level loads) is handed to that hero as a fresh press.
//
// Scene fields (optional): "_pauseButton", "_continueButton", and the lists "onMove", "onJump",
// "onAttack".
class KeyboardControls : public Component {
  COMPONENT(KeyboardControls)

 public:
  void DeclareFields(FieldVisitor& v) override;

  // The last move value passed on (0 = released).
  float sentAxis() const { return _sentAxis; }

 protected:
  void Update() override;
  void OnDisable() override;

 public:
  // Operations run as a key press reaches the controls, next to the relay (the tutorial's
  // lessons end on them): a new direction, a jump, an attack.
  SceneEvent onMove;
  SceneEvent onJump;
  SceneEvent onAttack;

 private:
  StickmanCtrl* Hero();
  void Move(float axis);
  void Stop();
  void Jump();
  void Attack();
  void TogglePause();
  // Clicks `button` as a tap would when it is shown and can be pressed.
  static bool Press(Button* button);

  Handle<Button> _pauseButton;
  Handle<Button> _continueButton;
  Handle<StickmanCtrl> _hero;
  Handle<StickmanCtrl> _movedHero;  // the hero the held direction was last handed to
  float _sentAxis = 0.0f;
};
