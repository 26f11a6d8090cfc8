#include "EngineSetup.h"

#include <memory>

#include "anim/SkeletonAnimationSystem.h"
#include "anim/TweenSystem.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "input/InputSystem.h"
#include "physics/PhysicsSystem.h"

void EngineSetup::AddStandardSystems(Engine& engine, const Settings& settings) {
  if (!engine.GetSystem<InputSystem>()) engine.AddSystem(std::make_unique<InputSystem>());
  // Physics before any scene loads: scene files name layers that its settings file declares.
  if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
  if (!engine.GetSystem<SkeletonAnimationSystem>()) engine.AddSystem(std::make_unique<SkeletonAnimationSystem>());
  engine.AddSystem(std::make_unique<AudioSystem>(settings.headless));
}
