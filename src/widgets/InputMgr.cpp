/*
 * Registers four operations by name and forwards each to its shared callback through CallIfSet.
 */
#include "widgets/InputMgr.h"

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(InputMgr);

namespace {
// Calling an empty std::function throws std::bad_function_call, so this test is what lets an unset
// callback do nothing.
void CallIfSet(const std::function<void()>& action) {
  if (action) action();
}
}  // namespace

void InputMgr::OnMoveLeft() { CallIfSet(ActMoveLeft); }
void InputMgr::OnMoveRight() { CallIfSet(ActMoveRight); }
void InputMgr::OnUpMove() { CallIfSet(ActUpMove); }
void InputMgr::OnJump() { CallIfSet(ActJump); }

void InputMgr::ClearActions() {
  ActMoveLeft = nullptr;
  ActMoveRight = nullptr;
  ActUpMove = nullptr;
  ActJump = nullptr;
}

void InputMgr::DeclareFields(FieldVisitor& v) {
  v.Method("OnMoveLeft", [this] { OnMoveLeft(); });
  v.Method("OnMoveRight", [this] { OnMoveRight(); });
  v.Method("OnUpMove", [this] { OnUpMove(); });
  v.Method("OnJump", [this] { OnJump(); });
}
