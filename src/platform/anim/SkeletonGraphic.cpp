/*
 * Adds a canvas scale to the skeletal animation and applies it when drawing.
 */
#include "anim/SkeletonGraphic.h"

#include "core/FieldVisitor.h"

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::DeclareFields(FieldVisitor& v) {
  SkeletonAnimation::DeclareFields(v);
  v.Field("scale", _scale);
}

void SkeletonGraphic::Draw(Painter& painter) const { Draw(painter, WorldMatrix()); }

void SkeletonGraphic::Draw(Painter& painter, const Affine2& canvasFromObject) const {
  const ::Skeleton* s = skeleton();
  if (!s) return;
  // The scale is applied first: at 100, skeleton point (1, 2) becomes (100, 200) before the canvas
  // transform.
  s->Draw(painter, canvasFromObject * Affine2::TRS({0, 0}, 0, {_scale, _scale}));
}
