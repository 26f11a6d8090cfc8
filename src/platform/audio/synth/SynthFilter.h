#pragma once
#include "audio/synth/SoundRecipe.h"

// One filter of a layer: one-pole low- or high-pass, or a two-pole state-variable band-pass or
// resonant low-pass. The cutoff may glide exponentially over the note; coefficients are updated
// every few samples, which is inaudible and keeps rendering cheap.
class SynthFilter {
 public:
  SynthFilter(const FilterSpec& spec, int sampleRate, double noteSeconds);

  float Process(float x);

 private:
  void UpdateCoefficients();

  FilterSpec _spec;
  double _sampleRate = 44100.0;
  double _cutoff = 1000.0;
  double _glidePerUpdate = 1.0;  // cutoff ratio applied at each update while gliding
  int _glideUpdatesLeft = 0;
  int _countdown = 0;
  // One-pole state and coefficient.
  double _a = 0.0;
  double _y = 0.0;
  // State-variable state and coefficients.
  double _k = 1.0;
  double _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
  double _ic1 = 0.0, _ic2 = 0.0;
};
