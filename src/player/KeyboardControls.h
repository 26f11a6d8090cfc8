#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class StickmanCtrl;

// The desktop controls of a level: the arrow keys and A/D (and a gamepad's left stick or d-pad)
// move, a gamepad's bottom face button jumps. They act like the on-screen controls: a new
// direction is a press of a move control (OnControllMove with the axis: ±1 for keys and
// d-pad, the stick's value), letting go is its release (OnControllStop), and the face button is
// the jump control (OnClickJump, which needs ground). W and space are read by the hero itself.
//
// The calls go to the hero of the scene (this object's StickmanCtrl, else the object tagged
// "Player"); nothing happens while there is none.
class KeyboardControls : public Component {
  COMPONENT(KeyboardControls)

 public:
  // The last move value passed on (0 = released).
  float sentAxis() const { return _sentAxis; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  StickmanCtrl* Hero();
  void Move(float axis);
  void Stop();
  void Jump();

  Handle<StickmanCtrl> _hero;
  float _sentAxis = 0.0f;
};
