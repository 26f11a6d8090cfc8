#pragma once
#include "core/EngineSystem.h"

// Ties the sound output to an engine's life: opens Audio when the engine adds it (the silent
// device when headless) and closes it when the engine goes, so no sound outlives its engine.
class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(bool headless);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Sound pauses while the application is in the background.
  void ApplicationPause(bool paused) override;
};
