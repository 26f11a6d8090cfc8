#pragma once

// A part of the engine that runs at fixed points of the frame (input, physics, tweens,
// animation, drawing). Systems are owned by the Engine and called in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before anything else in the frame (input polling, replay).
  virtual void BeginFrame() {}
  // Once per physics step, after the components' FixedUpdate.
  virtual void FixedStep() {}
  // After Update and the routines: tweens and animations.
  virtual void AfterUpdate() {}
  // After LateUpdate.
  virtual void Draw() {}
  // After the end-of-frame routines and the frame boundary (destruction, scene loads).
  virtual void EndFrame() {}
  // The active scene was replaced.
  virtual void SceneChanged() {}
  // The application lost focus or went to the background (true), or came back (false).
  virtual void ApplicationPause(bool /*paused*/) {}
};
