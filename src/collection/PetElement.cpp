/*
 * Registers the pet figure component and binds its fields to their scene names.
 */
#include "collection/PetElement.h"

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(PetElement);

void PetElement::DeclareFields(FieldVisitor& v) {
  v.Field("Pet", Pet);
  v.Field("Unlock", Unlock);
  v.Field("NumberUnlock", NumberUnlock);
}
