/*
 * Builds a physics world from ready settings or a settings file, an empty path meaning the default
 * one, and advances it one fixed time step per FixedStep call.
 */
#include "physics/PhysicsSystem.h"

#include "core/Time.h"
#include "physics/PhysicsWorld.h"

PhysicsSystem::PhysicsSystem(const std::string& settingsPath)
    : PhysicsSystem(PhysicsSettings::LoadFile(settingsPath.empty() ? PhysicsSettings::DefaultPath() : settingsPath)) {}

PhysicsSystem::PhysicsSystem(PhysicsSettings settings) : _world(std::make_unique<PhysicsWorld>(std::move(settings))) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep() { _world->Step(Time::fixedDeltaTime()); }
