#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Transform;

// Spins `_saw` in place about the viewing axis: every frame it turns by `_speed` × frame time.
//
// Scene fields: "_saw" (the object to spin; nothing spins when absent), "_speed" (degrees per
// second, counter-clockwise when positive, clockwise when negative).
class SawRotate : public Component {
  COMPONENT(SawRotate)

 public:
  float speed() const { return _speed; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  Handle<Transform> _saw;
  float _speed = 0.0f;
};
