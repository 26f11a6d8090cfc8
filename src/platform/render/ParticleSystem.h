#pragma once
#include <memory>

#include "core/ComponentRegistry.h"
#include "render/Drawable.h"
#include "render/ParticleSimulation.h"

// A particle effect at its object: a burst at the start of each cycle plus an optional
// steady rate, looping or once, simulated after every Update in game time (or real time with
// `unscaledTime`). Play restarts it; Stop ends the emission and lets live particles finish;
// Clear removes them. When the effect's object is destroyed while particles live and
// `keepPlayingWhenDetached` is set, the render system keeps them moving and drawn until they
// die; an effect moved to the scene's root simply plays on.
//
// Scene fields: the ParticleSettings fields, plus the Drawable fields ("color" tints).
// Scene operations: "Play", "Stop", "Clear", "Emit" (argument: a count).
class ParticleSystem : public Drawable {
  COMPONENT(ParticleSystem)

 public:
  ParticleSystem();
  ~ParticleSystem() override;

  void Play();
  // Stops emitting; with `clear` the live particles go too.
  void Stop(bool clear = false);
  void Clear();
  // Emits a burst of `count` now (playing or not).
  void Emit(int count);
  // From Play until its emission is over and every particle died, or until Stop.
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  size_t particleCount() const { return _sim ? _sim->count() : 0; }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || particleCount() > 0; }

  ParticleSettings& settings() { return _settings; }
  const ParticleSimulation* simulation() const { return _sim.get(); }
  // Advances by `dt` seconds (what each frame does; tests and tools may call it).
  void Simulate(float dt);

  void Draw(Painter& painter) override;
  bool drawsInWorldSpace() const override { return _settings.worldSpace; }
  bool LocalBounds(Rect& out) const override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Affine2 EmitterToSpace() const;

  ParticleSettings _settings;
  std::unique_ptr<ParticleSimulation> _sim;
  bool _playing = false;
  bool _emitting = false;
  float _cycleTime = 0.0f;
  float _rateCarry = 0.0f;
};
