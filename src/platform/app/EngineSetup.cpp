#include "EngineSetup.h"

#include <memory>

#include "anim/TweenSystem.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "input/InputSystem.h"

void EngineSetup::AddStandardSystems(Engine& engine, const Settings& settings) {
  if (!engine.GetSystem<InputSystem>()) engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
  engine.AddSystem(std::make_unique<AudioSystem>(settings.headless));
}
