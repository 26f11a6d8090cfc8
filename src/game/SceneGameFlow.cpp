/*
 * Forwards each control call to the handler stored for it, and drops the call when that handler is
 * empty, so input may arrive before anything has registered.
 */
#include "game/SceneGameFlow.h"

#include <utility>

#include "core/Log.h"

REGISTER_COMPONENT(SceneGameFlow);

void SceneGameFlow::OnSetEvent(std::function<void(float)> move, std::function<void()> stop,
                               std::function<void()> jump) {
  _move = std::move(move);
  _stop = std::move(stop);
  _jump = std::move(jump);
}

void SceneGameFlow::OnControllMove(float axis) {
  if (_move) _move(axis);
}

void SceneGameFlow::OnControllStop() {
  if (_stop) _stop();
}

void SceneGameFlow::OnClickJump() {
  if (_jump) _jump();
}

void SceneGameFlow::OnClickAttack() {
  if (_attack) _attack();
}

void SceneGameFlow::OnShowEndGame(int totalCoin) {
  // This running count is what endsOfLevel() returns; the coins are only logged.
  ++_ends;
  Log::Info("scene game flow: the level is won with ", totalCoin, " coins");
}
