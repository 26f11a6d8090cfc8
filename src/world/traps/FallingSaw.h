#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Rigidbody2D;

// A saw that falls under physics with its vertical speed capped: every frame a vertical speed
// above kMaxFallSpeed becomes (0, kMaxFallSpeed), one below -kMaxFallSpeed becomes
// (0, -kMaxFallSpeed). Otherwise the velocity is left alone, so the horizontal speed is
// cleared only when clamping.
//
// Scene field: "_rigid2D" (Rigidbody2D; its own when not set). Without a body it does nothing.
class FallingSaw : public Component {
  COMPONENT(FallingSaw)

 public:
  static constexpr float kMaxFallSpeed = 10.0f;  // units per second

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<Rigidbody2D> _rigid2D;
};
