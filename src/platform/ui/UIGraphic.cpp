/*
 * Mixes the final draw colour and declares the saved fields, leaving out the state tint.
 */
#include "ui/UIGraphic.h"

#include "core/FieldVisitor.h"

Color UIGraphic::FinalColor(float groupAlpha) const {
  Color c = _color * _stateTint;
  c.a *= groupAlpha;
  return c;
}

void UIGraphic::DeclareFields(FieldVisitor& v) {
  v.Field("color", _color);
  v.Field("raycastTarget", _raycastTarget);
}
