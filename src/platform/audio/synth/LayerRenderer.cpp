/*
 * Turns one layer and one note into a buffer of mono samples. Render takes the length from the
 * envelope and the starting pitch from BasePitch, and works out its per-sample factors once. The
 * loop then sends each sample through the oscillator, the filters in list order, the tanh drive,
 * and the envelope and gain. Sweep and FM index are running products, so samples must be computed
 * in order.
 */
#include "audio/synth/LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/synth/Envelope.h"
#include "audio/synth/Oscillator.h"
#include "audio/synth/SynthFilter.h"

double LayerRenderer::BasePitch(const LayerSpec& layer, double noteFreq) {
  // Noise keeps its own hold rate (0: white) whatever note it is played on.
  const double pitch = layer.freq > 0.0f || layer.wave == Waveform::Noise ? layer.freq : noteFreq;
  if (pitch <= 0.0) return 0.0;
  return pitch * std::exp2((layer.transpose + layer.detune / 100.0) / 12.0);
}

void LayerRenderer::Render(const LayerSpec& layer, const LayerNote& note, int sampleRate, std::uint64_t seed,
                           std::vector<float>& out) {
  const double rate = sampleRate;
  const Envelope envelope(layer.env, note.gateSeconds);
  const auto frames = static_cast<size_t>(std::ceil(envelope.totalSeconds() * rate));
  out.assign(frames, 0.0f);

  double freq = BasePitch(layer, note.freq);
  // Pitch sweep as a per-sample ratio: exponential glide for `sweep.time`, then hold.
  double sweepRatio = 1.0;
  size_t sweepFrames = 0;
  if (layer.sweep.active() && freq > 0.0) {
    // toHz is divided by the already transposed pitch, so the glide ends on toHz itself: 880 Hz to
    // 440 Hz gives 0.5.
    const double endRatio = layer.sweep.toHz > 0.0f ? layer.sweep.toHz / freq : std::exp2(layer.sweep.semitones / 12.0);
    // At least one frame, because the root below divides by this count.
    sweepFrames = std::max<size_t>(1, static_cast<size_t>(layer.sweep.time * rate));
    sweepRatio = std::pow(endRatio, 1.0 / static_cast<double>(sweepFrames));
  }
  const bool vibrato = layer.vibrato.rate > 0.0f && layer.vibrato.depth > 0.0f;
  const double vibratoStep = 2.0 * std::numbers::pi * layer.vibrato.rate / rate;
  double fmIndex = layer.fm.index;
  // The index falls to 1/e of its start after `decay` seconds; a factor of 1 holds it.
  const double fmDecay = layer.fm.decay > 0.0f ? std::exp(-1.0 / (layer.fm.decay * rate)) : 1.0;
  const double driveK = 1.0 + 9.0 * layer.drive;
  const double driveNorm = layer.drive > 0.0f ? 1.0 / std::tanh(driveK) : 1.0;
  const float gain = layer.volume * note.velocity;

  Oscillator osc(layer.wave, layer.duty, layer.fm.ratio, seed, sampleRate);
  std::vector<SynthFilter> filters;
  filters.reserve(layer.filters.size());
  for (const FilterSpec& f : layer.filters) filters.emplace_back(f, sampleRate, envelope.totalSeconds());

  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double f = freq;
    if (vibrato && t > layer.vibrato.delay) {
      const double since = t - layer.vibrato.delay;
      const double fade = std::min(1.0, since / 0.15);
      // The sine's phase counts from the note's start, not from the delay; the fade begins at 0,
      // so the pitch does not jump.
      f *= std::exp2(layer.vibrato.depth * fade * std::sin(vibratoStep * static_cast<double>(i)) / 12.0);
    }
    float x = osc.Next(f, static_cast<float>(fmIndex));
    for (SynthFilter& filter : filters) x = filter.Process(x);
    if (layer.drive > 0.0f) x = static_cast<float>(std::tanh(driveK * x) * driveNorm);
    out[i] = x * envelope.At(t) * gain;
    if (i < sweepFrames) freq *= sweepRatio;
    fmIndex *= fmDecay;
  }
}
