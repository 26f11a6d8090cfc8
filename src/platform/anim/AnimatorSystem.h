#pragma once
#include "core/EngineSystem.h"

// Ticks every running Animator once per frame, after the routines (frame step 7), each on its
// own clock (game or real time).
class AnimatorSystem final : public EngineSystem {
 public:
  void AfterUpdate() override;
};
