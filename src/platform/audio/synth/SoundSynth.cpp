/*
 * Renders each layer into a mono scratch vector, then pans it into a dry mix and, scaled by its
 * send, into a separate echo bus. The echo adds its wet signal to the mix, a high-pass removes the
 * offset, and scaling to the target peak comes last. Effects are sized from their layers, trimmed
 * and faded out. Looping music is folded onto the loop length before the echo and high-pass, so
 * both can run in circular mode.
 */
#include "audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/synth/Echo.h"
#include "audio/synth/Envelope.h"
#include "audio/synth/LayerRenderer.h"
#include "audio/synth/SynthRandom.h"

namespace {

// Constant-power pan gains for a position in -1..1.
void PanGains(float pan, int channels, float& left, float& right) {
  // Mono has nothing to pan between, so the position is ignored and the level stays at 1.
  if (channels == 1) {
    left = right = 1.0f;
    return;
  }
  // Maps -1..1 to 0..90 degrees. Hard left gives angle 0, so left is 1.414 and right 0; the
  // squares of the two gains sum to 2 at every position.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  // Scaled so a centred sound keeps unity level in each channel.
  left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
  right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
}

// Adds `note` (mono) at `startFrame` into `mix` and, scaled by `send`, into `bus`.
void MixIn(const std::vector<float>& note, size_t startFrame, float pan, float send, AudioBuffer& mix,
           AudioBuffer& bus) {
  const int channels = mix.channels();
  float left = 1.0f;
  float right = 1.0f;
  PanGains(pan, channels, left, right);
  // Cuts the note at the end of the mix. The comparison comes first because the subtraction is
  // unsigned and would wrap for a start past the end.
  const size_t frames = std::min(note.size(), mix.frames() > startFrame ? mix.frames() - startFrame : 0);
  for (size_t i = 0; i < frames; ++i) {
    const size_t f = startFrame + i;
    const float s = note[i];
    mix.At(f, 0) += s * left;
    if (channels == 2) mix.At(f, 1) += s * right;
    if (send > 0.0f) {
      bus.At(f, 0) += s * left * send;
      if (channels == 2) bus.At(f, 1) += s * right * send;
    }
  }
}

// Seconds a layer is held before its release. RenderEffect uses it both to measure the clip and to
// play the layer, so the two agree. With the default envelope and no length it gives 0.005 + 0.1 =
// 0.105.
double EffectLayerGate(const LayerSpec& layer) {
  if (layer.length >= 0.0f) return layer.length;
  return std::max(layer.env.attack, 0.0015f) + layer.env.decay;
}

}  // namespace

AudioBuffer SoundSynth::Render(const SoundRecipe& recipe) {
  AudioBuffer out = recipe.kind == SoundRecipe::Kind::Music ? RenderMusic(recipe) : RenderEffect(recipe);
  if (recipe.normalise) Normalise(out, recipe.peak);
  return out;
}

AudioBuffer SoundSynth::RenderEffect(const SoundRecipe& recipe) {
  const int rate = recipe.sampleRate;
  Echo echo(recipe.echo, rate, recipe.channels);
  double seconds = recipe.duration;
  // Without a fixed duration the clip lasts until the latest layer end, found from start plus
  // envelope, and the echo tail is added once after that.
  if (seconds <= 0.0) {
    for (const LayerSpec& layer : recipe.layers) {
      const Envelope env(layer.env, EffectLayerGate(layer));
      seconds = std::max(seconds, layer.start + env.totalSeconds());
    }
    seconds += echo.TailSeconds();
  }
  auto frames = static_cast<size_t>(std::ceil(seconds * rate));
  AudioBuffer mix(rate, recipe.channels, frames);
  AudioBuffer bus(rate, recipe.channels, frames);
  std::vector<float> note;
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const LayerSpec& layer = recipe.layers[i];
    const LayerNote play{0.0, EffectLayerGate(layer), 1.0f};
    // Mixing in the index gives each layer its own repeatable noise, so two noise layers do not
    // play the same sequence.
    LayerRenderer::Render(layer, play, rate, SynthRandom::Mix(recipe.seed, i), note);
    MixIn(note, static_cast<size_t>(std::llround(layer.start * rate)), layer.pan, layer.send, mix, bus);
  }
  echo.AddWet(bus, mix, false);
  // Must precede the trim below, where a lingering offset would count as sound and keep the tail.
  RemoveDc(mix, false);

  // Without a fixed duration, drop the inaudible end of the echo (below -80 dB of the peak).
  if (recipe.duration <= 0.0f) {
    const float floor = mix.Peak() * 1e-4f;
    size_t last = 0;
    for (size_t i = 0; i < mix.samples().size(); ++i) {
      // Samples are interleaved, so dividing by the channel count turns a sample index into a
      // frame index.
      if (std::fabs(mix.samples()[i]) > floor) last = i / static_cast<size_t>(mix.channels());
    }
    // Keeps 10 ms after the last audible frame, longer than the 4 ms fade below. A silent mix
    // leaves last at 0 and shrinks to that margin.
    frames = std::min(frames, last + 1 + static_cast<size_t>(0.01 * rate));
    mix.samples().resize(frames * static_cast<size_t>(mix.channels()));
  }

  // A fixed duration may cut a tail: fade the last milliseconds so the clip ends at silence.
  const size_t fade = std::min<size_t>(frames, static_cast<size_t>(0.004 * rate));
  // Walks backwards from the last frame, which gets gain 0. At 44100 Hz the fade covers 176
  // frames.
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    for (int c = 0; c < mix.channels(); ++c) mix.At(frames - 1 - i, c) *= g;
  }
  return mix;
}

AudioBuffer SoundSynth::RenderMusic(const SoundRecipe& recipe) {
  const int rate = recipe.sampleRate;
  const double secondsPerBeat = 60.0 / recipe.tempo;
  // At 120 beats per minute a beat is 0.5 s, so 16 beats at 44100 Hz give 352800 frames.
  const auto loopFrames = static_cast<size_t>(std::llround(recipe.lengthBeats * secondsPerBeat * rate));

  // Notes may ring past the end; render into a longer buffer, then fold or cut the tail.
  size_t frames = loopFrames;
  for (const NoteEvent& n : recipe.notes) {
    // The instrument number is used directly as an index, so it must lie within the recipe's
    // instruments.
    const InstrumentSpec& inst = recipe.instruments[static_cast<size_t>(n.instrument)];
    for (const LayerSpec& layer : inst.layers) {
      // Uses the same held time as the rendering loop: one beat of 0.5 s with gate 0.9 is held for
      // 0.45 s before its release.
      const Envelope env(layer.env, n.beats * secondsPerBeat * inst.gate);
      const double end = n.startBeat * secondsPerBeat + env.totalSeconds();
      frames = std::max(frames, static_cast<size_t>(std::ceil(end * rate)) + 1);
    }
  }
  AudioBuffer mix(rate, recipe.channels, frames);
  AudioBuffer bus(rate, recipe.channels, frames);
  std::vector<float> note;
  for (size_t i = 0; i < recipe.notes.size(); ++i) {
    const NoteEvent& n = recipe.notes[i];
    const InstrumentSpec& inst = recipe.instruments[static_cast<size_t>(n.instrument)];
    const LayerNote play{n.freq, n.beats * secondsPerBeat * inst.gate, n.velocity};
    const auto start = static_cast<size_t>(std::llround(n.startBeat * secondsPerBeat * rate));
    for (size_t l = 0; l < inst.layers.size(); ++l) {
      // A copy, because the recipe is const and the instrument volume is folded into the layer.
      LayerSpec layer = inst.layers[l];
      layer.volume *= inst.volume;
      // The number i * 64 + l is distinct for each note and layer while an instrument has at most
      // 64 layers; note 2, layer 3 gives 131. Repeated drum hits therefore get different noise.
      LayerRenderer::Render(layer, play, rate, SynthRandom::Mix(recipe.seed, i * 64 + l), note);
      MixIn(note, start, std::clamp(inst.pan + layer.pan, -1.0f, 1.0f), inst.send * layer.send, mix, bus);
    }
  }

  Echo echo(recipe.echo, rate, recipe.channels);
  // A zero loop length also leaves here, which keeps the modulo below from dividing by zero. The
  // ringing tails stay in the returned clip.
  if (!recipe.loop || loopFrames == 0) {
    echo.AddWet(bus, mix, false);
    RemoveDc(mix, false);
    return mix;
  }
  AudioBuffer out(rate, recipe.channels, loopFrames);
  AudioBuffer outBus(rate, recipe.channels, loopFrames);
  for (size_t f = 0; f < frames; ++f) {
    // With a loop of 1000 frames, frame 1250 is added to frame 250; a tail longer than the loop
    // wraps several times.
    const size_t to = f % loopFrames;
    for (int c = 0; c < recipe.channels; ++c) {
      out.At(to, c) += mix.At(f, c);
      outBus.At(to, c) += bus.At(f, c);
    }
  }
  echo.AddWet(outBus, out, true);
  RemoveDc(out, true);
  return out;
}

void SoundSynth::Normalise(AudioBuffer& buffer, float peak) {
  const float current = buffer.Peak();
  // A silent or empty clip has no peak to divide by and stays as it is.
  if (current <= 0.0f) return;
  // Scale to just under the target so 16-bit rounding can never reach full scale.
  buffer.Scale(std::min(peak, 0.98f) / current);
}

void SoundSynth::RemoveDc(AudioBuffer& buffer, bool circular) {
  // Feedback factor of the one-pole high-pass, about 0.99715 at 44100 Hz; a lower sample rate
  // moves it further from 1.
  const double r = 1.0 - 2.0 * std::numbers::pi * 20.0 / buffer.sampleRate();
  const size_t frames = buffer.frames();
  for (int c = 0; c < buffer.channels(); ++c) {
    double x1 = 0.0;
    double y1 = 0.0;
    // This pass only advances x1 and y1 and writes nothing, so the second pass still reads the
    // original samples.
    if (circular) {
      for (size_t f = 0; f < frames; ++f) {
        const double x = buffer.At(f, c);
        y1 = x - x1 + r * y1;
        x1 = x;
      }
    }
    for (size_t f = 0; f < frames; ++f) {
      const double x = buffer.At(f, c);
      y1 = x - x1 + r * y1;
      x1 = x;
      buffer.At(f, c) = static_cast<float>(y1);
    }
  }
}
