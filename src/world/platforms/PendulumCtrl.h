#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class LineRenderer;
class Transform;

// The drawn rope of a pendulum: every frame `_line` runs from this object's origin (the
// pivot) to the local position of the swinging weight. The swing itself is physics (a hinge
// on the weight); the hero's grip is the hero's own.
//
// Scene fields: "_transPendulum" (the weight, a child; may be absent), "_line" (LineRenderer
// in local space; the object's own when not set; may be absent).
class PendulumCtrl : public Component {
  COMPONENT(PendulumCtrl)

 public:
  Transform* transPendulum() const { return _transPendulum.get(); }
  LineRenderer* line() const { return _line.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Handle<Transform> _transPendulum;
  Handle<LineRenderer> _line;
};
