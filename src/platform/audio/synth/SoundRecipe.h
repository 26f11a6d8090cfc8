#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The parsed form of a sound recipe (assets/sounds/*.json): immutable data that SoundSynth renders.
// Times are in seconds, frequencies in Hz, pitch offsets in semitones, levels linear (1 = full).

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass, Resonant };

struct FilterSpec {
  FilterType type = FilterType::Lowpass;
  float cutoff = 1000.0f;
  float cutoffEnd = 0.0f;  // > 0: the cutoff glides (exponentially) to this value
  float sweepTime = 0.0f;  // length of the glide; 0: over the whole note
  float q = 0.707f;        // resonance of the band-pass and resonant filters
};

struct EnvelopeSpec {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;  // level held while the note is held
  float release = 0.1f;
};

struct SweepSpec {
  float toHz = 0.0f;       // > 0: absolute target frequency
  float semitones = 0.0f;  // otherwise: relative glide
  float time = 0.1f;
  bool active() const { return toHz > 0.0f || semitones != 0.0f; }
};

struct VibratoSpec {
  float rate = 0.0f;   // Hz
  float depth = 0.0f;  // semitones, peak
  float delay = 0.0f;  // seconds before it fades in
};

struct FmSpec {
  float ratio = 0.0f;  // modulator frequency / carrier frequency; 0: no modulation
  float index = 0.0f;  // modulation depth in radians
  float decay = 0.0f;  // > 0: the depth decays with this time constant (bell-like)
};

// One oscillator with its pitch, amplitude and tone shaping. Effects layer several;
// a music instrument plays all of its layers for every note.
struct LayerSpec {
  Waveform wave = Waveform::Sine;
  float freq = 0.0f;       // fixed pitch; 0: the note's pitch (music) or white noise (noise wave)
  float transpose = 0.0f;  // semitones added to the pitch
  float detune = 0.0f;     // cents added to the pitch
  float duty = 0.5f;       // pulse width of the square wave
  SweepSpec sweep;
  VibratoSpec vibrato;
  FmSpec fm;
  EnvelopeSpec env;
  std::vector<FilterSpec> filters;
  float drive = 0.0f;  // 0..1 soft saturation
  float volume = 1.0f;
  float pan = 0.0f;      // -1 left .. 1 right (stereo recipes)
  float send = 1.0f;     // share sent to the echo
  float start = 0.0f;    // effects: when the layer starts
  float length = -1.0f;  // effects: how long it is held before its release; < 0: attack + decay
};

struct EchoSpec {
  bool active = false;
  float time = 0.25f;
  float feedback = 0.3f;
  float mix = 0.25f;
  float damp = 0.0f;  // > 0: low-pass (Hz) in the feedback path, so repeats get darker
};

struct InstrumentSpec {
  std::string name;
  std::vector<LayerSpec> layers;
  float volume = 1.0f;
  float pan = 0.0f;
  float send = 0.0f;  // echo send of the instrument (multiplies each layer's)
  float grid = 0.5f;  // beats per pattern token
  float gate = 0.9f;  // share of a note's length it is held before release
};

struct NoteEvent {
  int instrument = 0;
  double startBeat = 0.0;
  double beats = 1.0;
  float freq = 0.0f;  // 0: the instrument's own pitch (drum hits)
  float velocity = 0.8f;
};

struct SoundRecipe {
  enum class Kind { Effect, Music };

  std::string name;  // the file name without extension
  Kind kind = Kind::Effect;
  int sampleRate = 44100;
  int channels = 1;
  float peak = 0.9f;      // the finished clip is scaled so its largest sample is this
  bool normalise = true;  // false: keep the raw level (for balancing a mix; may then clip)
  std::uint64_t seed = 1;
  EchoSpec echo;

  // Effects.
  float duration = 0.0f;  // 0: until the last layer and echo have died away
  std::vector<LayerSpec> layers;

  // Music: notes on a beat grid; the rendered clip loops seamlessly when `loop` is set.
  float tempo = 120.0f;  // beats per minute
  int beatsPerBar = 4;
  double lengthBeats = 0.0;
  bool loop = true;
  std::vector<InstrumentSpec> instruments;
  std::vector<NoteEvent> notes;
};
