#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "physics/ContactCounter.h"

class Collider2D;

// A zone that shows a guide message while the hero stands in it: entering shows `_message`
// (the game controller's guide, with its sound), leaving hides the guide, whatever text it then
// shows. Nothing happens without a game controller.
//
// Scene fields: "_message" (text, may hold "<sprite=N>" button icons), "_type" (int, passed on; "type" is taken by
// the component's own type name in scene data).
class GuideBox : public Component {
  COMPONENT(GuideBox)

 public:
  const std::string& message() const { return _message; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  std::string _message;
  int type = 0;
  ContactCounter _touching;  // the hero has several colliders
};
