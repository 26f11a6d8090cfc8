/*
 * Ranks runners by their place in one arrival list. The trigger callback and the static query both
 * go through Arrive, which adds a runner only once, so they agree whichever runs first.
 */
#include "world/goals/FinishBox.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "vocab/Const.h"
#include "vocab/Keywords.h"
#include "physics/Collider2D.h"

REGISTER_COMPONENT(FinishBox);

void FinishBox::DeclareFields(FieldVisitor& /*v*/) {}

void FinishBox::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Const::TAG_PLAYER)) return;
  Arrive(other.gameObject());
}

bool FinishBox::Arrive(GameObject& runner) {
  const auto same = [&runner](const Handle<GameObject>& h) { return h.get() == &runner; };
  auto it = std::find_if(_arrived.begin(), _arrived.end(), same);
  if (it == _arrived.end()) {
    _arrived.emplace_back(&runner);
    // Taken afresh because emplace_back can invalidate iterators.
    it = _arrived.end() - 1;
    gameObject().SetName(kLoseName);
  }
  // First A, then B: A gets false, B true, and A asking again still gets false.
  return it != _arrived.begin();
}

bool FinishBox::RunnerLoses(GameObject& finish, GameObject& runner) {
  if (FinishBox* box = finish.GetComponent<FinishBox>()) return box->Arrive(runner);
  return Keywords::In(finish.name(), Keywords::kLose);
}
