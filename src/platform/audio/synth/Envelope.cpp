/*
 * Computes a note's level directly from the time, with no state carried between calls, so At may
 * be asked in any order.
 */
#include "audio/synth/Envelope.h"

#include <algorithm>

namespace {
// Shortest ramp (seconds): a jump in level within fewer samples than this is heard as a click.
constexpr double kMinRamp = 0.0015;
}  // namespace

Envelope::Envelope(const EnvelopeSpec& spec, double gateSeconds)
    : _attack(std::max(static_cast<double>(spec.attack), kMinRamp)),
      _decay(std::max(static_cast<double>(spec.decay), 0.0)),
      _sustain(std::clamp(static_cast<double>(spec.sustain), 0.0, 1.0)),
      _release(std::max(static_cast<double>(spec.release), kMinRamp)),
      _gate(std::max(gateSeconds, 0.0)) {
  // The release starts from the level actually reached: an attack of 0.1 s cut by a gate of 0.05 s
  // fades from 0.5.
  _gateLevel = HeldLevel(_gate);
}

float Envelope::HeldLevel(double t) const {
  if (t < _attack) return static_cast<float>(t / _attack);
  const double d = t - _attack;
  if (d < _decay) {
    // Squaring makes the fall fast at first: halfway to a sustain of 0.5 the level is 0.625.
    const double u = 1.0 - d / _decay;
    return static_cast<float>(_sustain + (1.0 - _sustain) * u * u);
  }
  return static_cast<float>(_sustain);
}

float Envelope::At(double t) const {
  if (t < 0.0) return 0.0f;
  if (t < _gate) return HeldLevel(t);
  const double r = t - _gate;
  if (r >= _release) return 0.0f;
  const double u = 1.0 - r / _release;
  return static_cast<float>(_gateLevel * u * u);
}
