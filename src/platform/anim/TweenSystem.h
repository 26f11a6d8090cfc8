#pragma once
#include "core/EngineSystem.h"

// Ticks TweenManager::Instance() in the engine's frame, after the behaviours' updates and
// routines, with the frame's game time and real time. Add one to the engine:
//   engine.AddSystem(std::make_unique<TweenSystem>());
// When the engine goes, so do the tweens (killed without their callbacks).
class TweenSystem : public EngineSystem {
 public:
  TweenSystem() = default;
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void AfterUpdate() override;
};
