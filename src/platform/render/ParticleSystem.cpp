/*
 * Keeps the emission clock of one effect and drives its simulation. Play resets the clock and
 * emits the burst; after that LateUpdate passes the frame's time to Simulate, which emits the
 * steady rate and the bursts of later cycles. The simulation is created by the first Emit of a
 * positive count, so the other methods must cope without one.
 */
#include "ParticleSystem.h"

#include <charconv>
#include <cmath>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/RenderSystem.h"

REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::DeclareFields(FieldVisitor& v) {
  Drawable::DeclareFields(v);
  _settings.DeclareFields(v);
  v.Method("Play", [this] { Play(); });
  v.Method("Stop", [this] { Stop(); });
  v.Method("Clear", [this] { Clear(); });
  v.MethodArg("Emit", [this](const std::string& arg) {
    int n = 0;
    auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    if (ec == std::errc() && n > 0) Emit(n);
  });
}

Affine2 ParticleSystem::EmitterToSpace() const { return _settings.worldSpace ? LocalToWorld() : Affine2::Identity(); }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  if (!_sim) {
    // Without a seed of its own, the engine's seeded source picks one: a run still repeats.
    const uint32_t seed = _settings.seed != 0 ? static_cast<uint32_t>(_settings.seed) : Random::Source().NextU32();
    _sim = std::make_unique<ParticleSimulation>(&_settings, seed);
  }
  _sim->Emit(count, EmitterToSpace());
}

// Particles still alive from an earlier play stay and count towards maxParticles.
void ParticleSystem::Play() {
  // With a seed of its own, every play sprays the same way.
  if (_sim && _settings.seed != 0) _sim->Reseed(static_cast<uint32_t>(_settings.seed));
  _playing = true;
  _emitting = true;
  _cycleTime = 0.0f;
  _rateCarry = 0.0f;
  Emit(_settings.burstCount);
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  _emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  if (_sim) _sim->Clear();
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (_settings.playOnAwake) Play();
}

void ParticleSystem::LateUpdate() { Simulate(_settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Steps before emitting, so particles born in this call start at age zero and unmoved.
  if (_sim) _sim->Step(dt);
  if (_emitting) {
    _cycleTime += dt;
    // The lower limit also guarantees that the loop over cycles below ends.
    const float duration = std::max(0.01f, _settings.duration);
    if (_settings.rateOverTime > 0.0f) {
      // Particles due over the part of this frame inside the cycle.
      const float inCycle = std::min(dt, std::max(0.0f, duration - (_cycleTime - dt)));
      // The fraction carries over: a rate of 50 at dt 0.05 makes 2.5 due, so 2 are emitted now and
      // 3 next time.
      _rateCarry += _settings.rateOverTime * (_settings.looping ? dt : inCycle);
      const int n = static_cast<int>(std::floor(_rateCarry));
      _rateCarry -= static_cast<float>(n);
      Emit(n);
    }
    // A long step may span several cycles: a looping duration of 0.5 and dt 1.2 from zero emit two
    // bursts and leave 0.2.
    while (_cycleTime >= duration && _emitting) {
      if (_settings.looping) {
        _cycleTime -= duration;
        Emit(_settings.burstCount);
      } else {
        _emitting = false;
      }
    }
  }
  if (_playing && !_emitting && particleCount() == 0) _playing = false;
}

bool ParticleSystem::LocalBounds(Rect& out) const {
  if (!_sim || !_sim->Bounds(out)) {
    out = {};
    return true;
  }
  return true;
}

void ParticleSystem::Draw(Painter& painter) {
  if (_sim) _sim->Draw(painter, color());
}

void ParticleSystem::OnDestroy() {
  if (!_sim || _sim->count() == 0 || !_settings.keepPlayingWhenDetached) return;
  RenderSystem* rs = RenderSystem::Current();
  if (!rs) return;
  // Must come before the handover: the simulation still reads this component's settings, which are
  // about to go.
  _sim->Detach(LocalToWorld());
  _sim->layer = sortingLayer();
  _sim->order = orderInLayer();
  _sim->depth = transform().position().z;
  _sim->tint = color();
  rs->AdoptParticles(std::move(_sim));
}
