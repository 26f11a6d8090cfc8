#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"

class PiglinCtrl;

// The trigger zone round a piglin: a "Player" object that enters becomes the piglin's hero;
// when it leaves (its last collider), the piglin lets it go.
//
// Scene fields: "_ctrl" (the PiglinCtrl).
class PiglinChecker : public Component {
  COMPONENT(PiglinChecker)

 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  Handle<PiglinCtrl> _ctrl;
  ContactCounter _inside;
};
