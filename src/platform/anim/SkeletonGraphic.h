#pragma once
#include "core/Affine2.h"
#include "anim/SkeletonAnimation.h"

// A skeletal animation shown on a UI canvas instead of in the world (the hero preview in
// menus and shops). It animates like SkeletonAnimation; the world drawing skips it and the
// canvas draws it with Draw(painter, canvasFromObject), where canvasFromObject maps the
// object's local space to canvas units. `scale` is canvas units per skeleton unit.
class SkeletonGraphic : public SkeletonAnimation {
  COMPONENT(SkeletonGraphic)

 public:
  void DeclareFields(FieldVisitor& v) override;

  float scale() const { return _scale; }
  void SetScale(float s) { _scale = s; }

  bool drawsInWorld() const override { return false; }
  // Draws at the object's transform read as canvas space.
  void Draw(Painter& painter) const override;
  void Draw(Painter& painter, const Affine2& canvasFromObject) const;

 private:
  float _scale = 100.0f;
};
