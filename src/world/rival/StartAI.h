#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class AICtrl;

// The start zone of a race: any "Player" object entering it starts the rival (later entries
// change nothing).
//
// Scene fields: "_aiCtrl" (the rival).
class StartAI : public Component {
  COMPONENT(StartAI)

 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  Handle<AICtrl> _aiCtrl;
};
