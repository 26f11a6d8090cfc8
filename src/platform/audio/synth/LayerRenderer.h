#pragma once
#include <cstdint>
#include <vector>

#include "audio/synth/SoundRecipe.h"

// How one layer is played: the note's pitch (0 for effects, whose layers carry their own),
// how long it is held before release, and its loudness.
struct LayerNote {
  double freq = 0.0;
  double gateSeconds = 0.1;
  float velocity = 1.0f;
};

// Renders one layer of one note: oscillator, pitch sweep and vibrato, filters, drive and the
// amplitude envelope. The output is mono and starts at the note's start.
class LayerRenderer {
 public:
  // Fills `out` with the whole note, gate plus release (resized; previous contents dropped).
  static void Render(const LayerSpec& layer, const LayerNote& note, int sampleRate, std::uint64_t seed,
                     std::vector<float>& out);

  // The pitch the layer starts at for a note of `noteFreq` Hz (0 for white noise).
  static double BasePitch(const LayerSpec& layer, double noteFreq);
};
