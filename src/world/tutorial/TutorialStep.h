#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"

class Collider2D;

// An invisible zone of the first level that starts one lesson when the hero walks in: `_step`
// 0 move, 1 jump, 2 attack (on TutotialController::Instance()), 3 the portal hint ("Let's jump
// on portal", shown for 1 s by the game controller); any other value nothing. The zone then
// deactivates itself, so each fires once.
//
// Scene fields: "_step" (int).
class TutorialStep : public Component {
  COMPONENT(TutorialStep)

 public:
  static constexpr const char* kPortalText = "Let's jump on portal";

  int step() const { return _step; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  int _step = 0;
};
