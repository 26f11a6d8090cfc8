/*
 * Produces one sample per Next call from a phase in cycles that advances by freq / sampleRate and
 * wraps at 1. Modulation shifts only a local copy of that phase, so the pitch does not drift,
 * while PolyBlep rounds the jumps of saw and square.
 */
#include "audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths a unit step at phase 0 over one sample (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  // Just after the edge the correction rises from -1 to 0; just before it, from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Waveform wave, float duty, float fmRatio, std::uint64_t seed, int sampleRate)
    : _wave(wave),
      _duty(std::clamp(static_cast<double>(duty), 0.05, 0.95)),
      _fmRatio(fmRatio),
      _invRate(1.0 / sampleRate),
      _random(seed) {
  _held = _random.NextBipolar();
}

float Oscillator::Next(double freq, float fmIndex) {
  const double dt = std::clamp(freq * _invRate, 0.0, 0.5);
  double phase = _phase;
  if (_fmRatio > 0.0 && fmIndex != 0.0f) {
    phase = Wrap(phase + fmIndex * std::sin(kTwoPi * _modPhase) / kTwoPi);
    _modPhase = Wrap(_modPhase + dt * _fmRatio);
  }
  double out = 0.0;
  switch (_wave) {
    case Waveform::Sine: out = std::sin(kTwoPi * phase); break;
    case Waveform::Triangle: out = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
    case Waveform::Saw: out = 2.0 * phase - 1.0 - PolyBlep(phase, std::max(dt, 1e-9)); break;
    case Waveform::Square: {
      const double d = std::max(dt, 1e-9);
      // The second term shifts the falling edge to phase 0: with duty 0.25, phase 0.25 wraps to 0.
      out = (phase < _duty ? 1.0 : -1.0) + PolyBlep(phase, d) - PolyBlep(Wrap(phase + 1.0 - _duty), d);
      break;
    }
    case Waveform::Noise:
      if (freq <= 0.0) return _random.NextBipolar();
      // A new value once per cycle: at 441 Hz and 44100 Hz, every 100 samples.
      if (_phase + dt >= 1.0) _held = _random.NextBipolar();
      out = _held;
      break;
  }
  _phase = Wrap(_phase + dt);
  return static_cast<float>(out);
}
