#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Transform;

// A sliding step driven by a handle the hero shoves. Every frame the handle's local x is read;
// past -1 or 1 the handle is put back at local (-1, 0, 0) or (1, 0, 0) (its height reset too)
// and x taken as that end. The step is then placed at local (`_radius` × x, 0, 0) in its own
// parent, so a full swing of the handle from -1 to 1 carries the step 2 × `_radius`.
//
// Units: local units of the handle's and the step's parents.
// Scene fields: "_dotSlide" (the handle, usually a pushable body; may be absent, then nothing
// moves), "_step" (the platform it drives; may be absent), "_radius".
class PushSlideCtrl : public Component {
  COMPONENT(PushSlideCtrl)

 public:
  // The handle's travel either side of its middle, local units.
  static constexpr float kHandleLimit = 1.0f;

  Transform* dotSlide() const { return _dotSlide.get(); }
  Transform* step() const { return _step.get(); }
  float radius() const { return _radius; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  Handle<Transform> _dotSlide;
  Handle<Transform> _step;
  float _radius = 0.0f;
};
