#pragma once
#include <memory>
#include <string>

#include "core/EngineSystem.h"
#include "physics/PhysicsSettings.h"

class PhysicsWorld;

// Runs the physics world in the engine's frame: one PhysicsWorld::Step of Time::fixedDeltaTime()
// per physics step, after every component's FixedUpdate. Add it before loading scenes, so that
// layer names from the settings file are known when scene files name layers (objects already live
// when it is added join the world anyway).
class PhysicsSystem final : public EngineSystem {
 public:
  // Reads the settings file at `settingsPath` (default: PhysicsSettings::DefaultPath()).
  explicit PhysicsSystem(const std::string& settingsPath = "");
  explicit PhysicsSystem(PhysicsSettings settings);
  ~PhysicsSystem() override;

  void FixedStep() override;

  PhysicsWorld& world() { return *_world; }

 private:
  std::unique_ptr<PhysicsWorld> _world;
};
