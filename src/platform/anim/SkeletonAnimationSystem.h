#pragma once
#include "core/EngineSystem.h"

class Engine;

// Advances and poses every enabled SkeletonAnimation (and SkeletonGraphic) once per frame,
// in the animation step of the frame (after Update and the routines, before LateUpdate),
// with game time or, where the component asks, real time.
class SkeletonAnimationSystem : public EngineSystem {
 public:
  // Adds the system to the engine unless it has one. Must not run inside a systems pass.
  static SkeletonAnimationSystem* Install(Engine& engine);

  void AfterUpdate() override;
};
