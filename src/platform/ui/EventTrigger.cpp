/*
 * Exposes the five pointer events as named fields; the class's pointer handlers invoke them.
 */
#include "ui/EventTrigger.h"

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::DeclareFields(FieldVisitor& v) {
  v.Field("onPointerDown", _down);
  v.Field("onPointerUp", _up);
  v.Field("onPointerEnter", _enter);
  v.Field("onPointerExit", _exit);
  v.Field("onPointerClick", _click);
}
