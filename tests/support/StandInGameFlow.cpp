/*
 * Relays each control to the handler registered for it. A control used before its handler is
 * registered does nothing, because calling an empty std::function would throw.
 */
#include "StandInGameFlow.h"

#include <utility>

REGISTER_COMPONENT(StandInGameFlow);

void StandInGameFlow::OnSetEvent(std::function<void(float)> move, std::function<void()> stop,
                                 std::function<void()> jump) {
  _move = std::move(move);
  _stop = std::move(stop);
  _jump = std::move(jump);
}

void StandInGameFlow::OnControllMove(float axis) {
  if (_move) _move(axis);
}

void StandInGameFlow::OnControllStop() {
  if (_stop) _stop();
}

void StandInGameFlow::OnClickJump() {
  if (_jump) _jump();
}

void StandInGameFlow::OnClickAttack() {
  if (_attack) _attack();
}
