#pragma once
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Collider2D;
class GameObject;

// The finish of a race (on a "Finish"-tagged object with an open DoorTargetCtrl). The first
// runner (an object tagged "Player": the hero, or the rival when its object carries that tag)
// to arrive wins; from that arrival on the box's object is named "lose", and every later runner
// loses, whoever it is.
//
// Both the box and each runner see the same contact, in an order the physics does not fix, so
// arrivals are recorded by whichever side comes first: runners ask `RunnerLoses`, which judges
// them on the arrival order rather than on the name as it happens to be when their own callback
// runs. A finish without a FinishBox is judged on its name alone ("lose" in it: lost).
//
// Scene fields: none.
class FinishBox : public Component {
  COMPONENT(FinishBox)

 public:
  static constexpr const char* kLoseName = "lose";

  // Records `runner`'s arrival (once) and tells whether it lost: it did unless it came first.
  bool Arrive(GameObject& runner);
  // How many runners have arrived.
  int arrivals() const { return static_cast<int>(_arrived.size()); }

  // The judgement for a runner touching `finish`: through its FinishBox when it has one, by
  // the "lose" keyword of its name otherwise.
  static bool RunnerLoses(GameObject& finish, GameObject& runner);

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  std::vector<Handle<GameObject>> _arrived;
};
