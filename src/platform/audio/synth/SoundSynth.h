#pragma once
#include "audio/synth/AudioBuffer.h"
#include "audio/synth/SoundRecipe.h"

// Renders a parsed recipe into audio. Deterministic: the same recipe gives the same samples on
// every run (noise comes from seeded generators, nothing depends on time or threads).
// The result never clips: it is scaled so its peak equals the recipe's `peak`, and effects
// start and end at silence. A music recipe with `loop` wraps the tails of its last notes and
// echoes into its start, so playing the clip on repeat has no seam.
class SoundSynth {
 public:
  static AudioBuffer Render(const SoundRecipe& recipe);

 private:
  static AudioBuffer RenderEffect(const SoundRecipe& recipe);
  static AudioBuffer RenderMusic(const SoundRecipe& recipe);
  static void Normalise(AudioBuffer& buffer, float peak);
  // A 20 Hz high-pass: asymmetric waves and noise leave an offset that wastes headroom.
  // With `circular`, a warm-up pass over the clip makes the filter state continuous at the wrap.
  static void RemoveDc(AudioBuffer& buffer, bool circular);
};
