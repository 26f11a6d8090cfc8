/*
 * Filters a layer one sample at a time. The constructor prepares the glide and the first
 * coefficients; Process then steps the cutoff when due and runs the sample through the chosen
 * filter. State carries over between calls, so samples must arrive in order and separate signals
 * need separate instances.
 */
#include "audio/synth/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kUpdateEvery = 16;  // samples between coefficient updates
}  // namespace

SynthFilter::SynthFilter(const FilterSpec& spec, int sampleRate, double noteSeconds)
    : _spec(spec), _sampleRate(sampleRate), _cutoff(spec.cutoff) {
  if (spec.cutoffEnd > 0.0f && spec.cutoffEnd != spec.cutoff) {
    const double glideSeconds = spec.sweepTime > 0.0f ? spec.sweepTime : noteSeconds;
    // A 0.1 s glide at 44100 Hz takes 275 updates. At least one is kept so the root below never
    // divides by zero.
    _glideUpdatesLeft = std::max(1, static_cast<int>(glideSeconds * _sampleRate / kUpdateEvery));
    _glidePerUpdate = std::pow(static_cast<double>(spec.cutoffEnd) / spec.cutoff, 1.0 / _glideUpdatesLeft);
  }
  _k = 1.0 / std::max(0.05, static_cast<double>(spec.q));
  UpdateCoefficients();
}

void SynthFilter::UpdateCoefficients() {
  // Stays below half the sample rate, where the tangent blows up. Only the local value is limited,
  // so the glide itself continues unchanged.
  const double fc = std::clamp(_cutoff, 10.0, 0.45 * _sampleRate);
  if (_spec.type == FilterType::Lowpass || _spec.type == FilterType::Highpass) {
    _a = 1.0 - std::exp(-2.0 * std::numbers::pi * fc / _sampleRate);
    return;
  }
  const double g = std::tan(std::numbers::pi * fc / _sampleRate);
  _a1 = 1.0 / (1.0 + g * (g + _k));
  _a2 = g * _a1;
  _a3 = g * _a2;
}

float SynthFilter::Process(float x) {
  // The countdown starts at 0, so the first sample already takes a glide step.
  if (_glideUpdatesLeft > 0 && --_countdown <= 0) {
    _countdown = kUpdateEvery;
    _cutoff *= _glidePerUpdate;
    --_glideUpdatesLeft;
    UpdateCoefficients();
  }
  switch (_spec.type) {
    case FilterType::Lowpass: _y += _a * (x - _y); return static_cast<float>(_y);
    case FilterType::Highpass: _y += _a * (x - _y); return static_cast<float>(x - _y);
    case FilterType::Bandpass:
    case FilterType::Resonant: {
      const double v3 = x - _ic2;
      const double v1 = _a1 * _ic1 + _a2 * v3;
      const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
      _ic1 = 2.0 * v1 - _ic1;
      _ic2 = 2.0 * v2 - _ic2;
      // The band output scaled by k peaks at unity gain whatever the resonance.
      return static_cast<float>(_spec.type == FilterType::Bandpass ? _k * v1 : v2);
    }
  }
  return x;
}
