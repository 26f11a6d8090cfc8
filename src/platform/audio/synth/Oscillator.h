#pragma once
#include <cstdint>

#include "audio/synth/SoundRecipe.h"
#include "audio/synth/SynthRandom.h"

// A band-limited-enough oscillator: sine, triangle, square and saw (the last two with polyBLEP
// edges so high notes do not alias harshly) and noise (white, or sample-and-hold at the
// frequency for crunchy, pitched noise). Optional phase modulation by a sine at `fmRatio`.
class Oscillator {
 public:
  Oscillator(Waveform wave, float duty, float fmRatio, std::uint64_t seed, int sampleRate);

  // The next sample (-1..1) at `freq` Hz; `fmIndex` is the phase-modulation depth in radians.
  float Next(double freq, float fmIndex);

 private:
  Waveform _wave = Waveform::Sine;
  double _duty = 0.5;
  double _fmRatio = 0.0;
  double _invRate = 1.0 / 44100.0;
  double _phase = 0.0;
  double _modPhase = 0.0;
  float _held = 0.0f;
  SynthRandom _random;
};
