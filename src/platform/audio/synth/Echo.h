#pragma once
#include <vector>

#include "audio/synth/AudioBuffer.h"
#include "audio/synth/SoundRecipe.h"

// A feedback delay: repeats of the send bus, each `feedback` times quieter (and darker when
// damped), mixed into the output. The right channel's delay is a little longer for width.
class Echo {
 public:
  Echo(const EchoSpec& spec, int sampleRate, int channels);

  // Adds the wet signal of `send` into `out` (same size and layout). With `circular`, the clip is
  // treated as a loop: repeats that fall past the end continue from the start.
  void AddWet(const AudioBuffer& send, AudioBuffer& out, bool circular);

  // Seconds until the repeats have died away below -60 dB (capped).
  double TailSeconds() const;

 private:
  void Pass(const AudioBuffer& send, AudioBuffer* out);

  EchoSpec _spec;
  int _channels = 1;
  std::vector<std::vector<float>> _lines;
  std::vector<size_t> _pos;
  std::vector<double> _dampState;
  double _dampA = 1.0;
};
