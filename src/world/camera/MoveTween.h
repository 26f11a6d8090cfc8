#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Transform;

// A wobbling mover: while the wobble runs the object sways towards and away from `Target`
// (factor sin(game time × `Speed`)); once the factor reaches -0.9 the wobble ends, `MoveSpeed`
// becomes 7 and the object heads for `Target` at about 6.3 to 7 units a second and stays there,
// swinging across it by at most one frame's travel. Moves are in the object's own axes.
//
// Scene fields: "Target" (object), "Speed", "MoveSpeed".
class MoveTween : public Component {
  COMPONENT(MoveTween)

 public:
  static constexpr float kEndFactor = -0.9f;
  static constexpr float kHomingSpeed = 7.0f;

  float sinFactor() const { return sin; }
  bool hasMotion() const { return _hasMotion; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  Handle<Transform> Target;
  float Speed = 1.0f;
  float MoveSpeed = 1.0f;
  float sin = 0.0f;
  bool _hasMotion = false;
};
