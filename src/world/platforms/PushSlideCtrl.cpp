/*
 * Turns the handle's local x into the step's position each frame: read, clamp to the limit, scale
 * by the radius.
 */
#include "world/platforms/PushSlideCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"

REGISTER_COMPONENT(PushSlideCtrl);

void PushSlideCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_dotSlide", _dotSlide);
  v.Field("_step", _step);
  v.Field("_radius", _radius);
}

void PushSlideCtrl::Update() {
  Transform* handle = _dotSlide.get();
  if (!handle) return;
  float x = handle->localPosition().x;
  if (x < -kHandleLimit) {
    handle->SetLocalPosition({-kHandleLimit, 0.0f, 0.0f});
    x = -kHandleLimit;
  } else if (x > kHandleLimit) {
    handle->SetLocalPosition({kHandleLimit, 0.0f, 0.0f});
    x = kHandleLimit;
  }
  // With `_radius` 3 and the handle at 1.4, x is already 1 and the step goes to 3; radius 0 pins
  // it at its parent's origin.
  if (Transform* step = _step.get()) step->SetLocalPosition({_radius * x, 0.0f, 0.0f});
}
