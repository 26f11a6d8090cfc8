#include "app/EngineSetup.h"

#include <memory>

#include "anim/AnimatorSystem.h"
#include "anim/SkeletonAnimationSystem.h"
#include "anim/TweenSystem.h"
#include "app/PresentationBridge.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "input/InputSystem.h"
#include "physics/PhysicsSystem.h"
#include "render/RenderSystem.h"
#include "ui/UIEventSystem.h"

// Systems run in the order added within each phase of the frame (see Engine.cpp):
//   BeginFrame:  input, then the screen size for the UI, then UI pointer events
//   FixedStep:   physics
//   AfterUpdate: tweens, skeletons, animators, the screen transition
//   Draw:        the renderer
void EngineSetup::AddStandardSystems(Engine& engine, const Settings& settings) {
  if (!engine.GetSystem<InputSystem>()) engine.AddSystem(std::make_unique<InputSystem>());
  // Physics before any scene loads: scene files name layers that its settings file declares.
  if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
  if (!engine.GetSystem<SkeletonAnimationSystem>()) engine.AddSystem(std::make_unique<SkeletonAnimationSystem>());
  engine.AddSystem(std::make_unique<AnimatorSystem>());
  engine.AddSystem(std::make_unique<AudioSystem>(settings.headless));
  RenderSystem* render = engine.AddSystem(std::make_unique<RenderSystem>());
  engine.AddSystem(std::make_unique<PresentationBridge>(*render));
  engine.AddSystem(std::make_unique<UIEventSystem>());
}
