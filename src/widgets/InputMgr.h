#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"

// A relay from on-screen control widgets to the hero. The four callbacks are static and shared
// by every instance; the hero fills them when it is created (move left and right do nothing,
// up-move is its stop, jump is its jump without the ground test of the game controller's path).
// Each operation calls its callback when one is set; before any hero exists they do nothing.
// Widgets bind the operations by name in the scene.
class InputMgr : public Component {
  COMPONENT(InputMgr)

 public:
  static inline std::function<void()> ActMoveLeft;
  static inline std::function<void()> ActMoveRight;
  static inline std::function<void()> ActUpMove;
  static inline std::function<void()> ActJump;

  void OnMoveLeft();
  void OnMoveRight();
  void OnUpMove();
  void OnJump();

  // Empties the four callbacks (tests).
  static void ClearActions();

  void DeclareFields(FieldVisitor& v) override;
};
