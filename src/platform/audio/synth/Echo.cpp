/*
 * Runs a send buffer through one circular delay line per channel and adds the delayed signal to
 * the output. Lines, positions and damping state persist between passes, which lets AddWet warm
 * them up for a loop; a reused Echo starts with its earlier repeats.
 */
#include "audio/synth/Echo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Echo::Echo(const EchoSpec& spec, int sampleRate, int channels)
    : _spec(spec),
      _channels(channels),
      _lines(static_cast<size_t>(channels)),
      _pos(static_cast<size_t>(channels), 0),
      _dampState(static_cast<size_t>(channels), 0.0) {
  for (int c = 0; c < channels; ++c) {
    const double seconds = spec.time * (c == 1 ? 1.07 : 1.0);
    // At 44100 Hz, 0.5 s gives 22050 samples, and 23593 on channel 1. At least one sample is kept
    // because Pass always reads the line.
    _lines[static_cast<size_t>(c)].assign(std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate)), 0.0f);
  }
  if (spec.damp > 0.0f) _dampA = 1.0 - std::exp(-2.0 * std::numbers::pi * spec.damp / sampleRate);
}

double Echo::TailSeconds() const {
  if (!_spec.active || _spec.feedback <= 0.0f) return _spec.active ? _spec.time * 1.1 : 0.0;
  // Counts the repeats needed to fall to 0.001: feedback 0.5 takes about 10, so a time of 0.3 s
  // gives a tail of about 3.5 s.
  const double repeats = std::log(0.001) / std::log(static_cast<double>(_spec.feedback));
  return std::min(4.0, (repeats + 1.0) * _spec.time * 1.07);
}

void Echo::Pass(const AudioBuffer& send, AudioBuffer* out) {
  const size_t frames = send.frames();
  const float feedback = _spec.feedback;
  const float mix = _spec.mix;
  for (int c = 0; c < _channels; ++c) {
    auto& line = _lines[static_cast<size_t>(c)];
    size_t pos = _pos[static_cast<size_t>(c)];
    double damp = _dampState[static_cast<size_t>(c)];
    for (size_t f = 0; f < frames; ++f) {
      const float delayed = line[pos];
      // Damping acts on what is fed back, not on what is heard now, so the first repeat keeps its
      // full brightness.
      damp += _dampA * (delayed - damp);
      line[pos] = send.At(f, c) + static_cast<float>(damp) * feedback;
      if (out) out->At(f, c) += delayed * mix;
      pos = pos + 1 == line.size() ? 0 : pos + 1;
    }
    _pos[static_cast<size_t>(c)] = pos;
    _dampState[static_cast<size_t>(c)] = damp;
  }
}

void Echo::AddWet(const AudioBuffer& send, AudioBuffer& out, bool circular) {
  if (!_spec.active) return;
  // For a loop, a first silent pass fills the delay lines with the loop's own end, so the
  // output pass starts with the repeats it will have in steady state.
  if (circular && send.frames() > 0) {
    const double loopSeconds = send.durationSeconds();
    // A 3.5 s tail over a 1 s loop takes 4 passes.
    const int warmups = std::max(1, static_cast<int>(std::ceil(TailSeconds() / loopSeconds)));
    for (int i = 0; i < warmups; ++i) Pass(send, nullptr);
  }
  Pass(send, &out);
}
