#pragma once
#include <memory>

class Renderer;

class Engine;

// Adds the engine's standard systems, in frame order, to an engine: input, physics, tweens,
// animation, animators, UI events, audio and drawing. The program and the scenario tests use
// the same set, so a test runs the frame the game runs.
class EngineSetup {
 public:
  struct Settings {
    bool headless = true;
  };
  // The render system starts without a renderer (nothing is drawn; the transition and
  // particles still advance): give it one with RenderSystem::SetRenderer.
  static void AddStandardSystems(Engine& engine, const Settings& settings);
};
