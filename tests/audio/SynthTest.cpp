// The generator's building blocks and the sequencer, measured on their output.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/synth/Envelope.h"
#include "audio/synth/LayerRenderer.h"
#include "audio/synth/RecipeParser.h"
#include "audio/synth/SoundSynth.h"
#include "audio/synth/SynthRandom.h"

namespace {

// The recipes below name no sample rate, so the size checks and time windows hold only if
// SoundSynth also renders at this rate. A time in seconds becomes a frame index by multiplying:
// 0.2 s is frame 8820.
constexpr int kRate = 44100;

// Frequency from the spacing of rising zero crossings over [from, to).
double ZeroCrossingFrequency(const std::vector<float>& x, size_t from, size_t to) {
  // Positions of the first and last rising crossing found; the time between them spans count - 1
  // whole periods.
  size_t first = 0;
  size_t last = 0;
  int count = 0;
  // Starts one past from because the loop looks back at x[i - 1]; to must not exceed the size of
  // x.
  for (size_t i = from + 1; i < to; ++i) {
    // Strict on the left and inclusive on the right, so a sample of exactly zero between a
    // negative and a positive one counts once.
    if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
      if (count == 0) first = i;
      last = i;
      ++count;
    }
  }
  // Crossings at samples 50, 150 and 250 give 2 * 44100 / 200 = 441 Hz. With fewer than two
  // crossings there is no spacing to divide by, and the result is 0.
  return count > 1 ? (count - 1) * static_cast<double>(kRate) / static_cast<double>(last - first) : 0.0;
}

double Rms(const std::vector<float>& x, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Returns a value, so it cannot use ASSERT; a failed parse is recorded with the parser's error
// text and the caller carries on with whatever recipe holds.
SoundRecipe Parse(const std::string& json) {
  SoundRecipe recipe;
  std::string error;
  EXPECT_TRUE(RecipeParser::Parse(json, "Test.json", recipe, error)) << error;
  return recipe;
}

TEST(Envelope, RisesHoldsAndFallsToExactlyZero) {
  // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s, with the note held for 0.3 s.
  // The total is therefore 0.3 + 0.2 = 0.5 s.
  const Envelope env(EnvelopeSpec{0.01f, 0.1f, 0.5f, 0.2f}, 0.3);
  EXPECT_FLOAT_EQ(env.At(0.0), 0.0f);
  EXPECT_NEAR(env.At(0.005), 0.5f, 1e-4);
  EXPECT_NEAR(env.At(0.01), 1.0f, 1e-4);
  EXPECT_NEAR(env.At(0.2), 0.5f, 1e-4);
  EXPECT_NEAR(env.At(0.3), 0.5f, 1e-4);
  EXPECT_LT(env.At(0.45), 0.5f);
  // A straight fall from 0.5 would still be at 0.00025 here, so the tolerance of 1e-6 asks for a
  // release that flattens out near its end.
  EXPECT_NEAR(env.At(0.4999), 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(env.At(0.5001), 0.0f);
  EXPECT_NEAR(env.totalSeconds(), 0.5, 1e-6);
  // Released during the attack: it falls from where it got to, not from the top.
  const Envelope early(EnvelopeSpec{0.1f, 0.1f, 1.0f, 0.1f}, 0.05);
  // Half of the 0.1 s attack has passed at the release, so the level is 0.5 although sustain is 1.
  EXPECT_NEAR(early.At(0.05), 0.5f, 1e-4);
  EXPECT_LT(early.At(0.06), 0.5f);
}

TEST(LayerRenderer, PlaysTheNotesPitchAndSweepsToTheTarget) {
  LayerSpec layer;
  layer.wave = Waveform::Sine;
  layer.env = EnvelopeSpec{0.001f, 0.0f, 1.0f, 0.01f};
  std::vector<float> out;
  // The note lasts 0.5 s, so kRate / 2 samples cover it. The same vector serves several renders,
  // and the checks rely on Render replacing its old contents.
  LayerRenderer::Render(layer, LayerNote{440.0, 0.5, 1.0f}, kRate, 1, out);
  EXPECT_NEAR(ZeroCrossingFrequency(out, 0, kRate / 2), 440.0, 2.0);

  layer.sweep.toHz = 880.0f;
  layer.sweep.time = 0.1f;
  LayerRenderer::Render(layer, LayerNote{440.0, 0.5, 1.0f}, kRate, 1, out);
  // The sweep ends after 0.1 s; measuring from 0.2 s keeps the glide out of the average.
  EXPECT_NEAR(ZeroCrossingFrequency(out, kRate / 5, kRate / 2), 880.0, 3.0);

  // Square and saw keep their pitch too.
  for (Waveform wave : {Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    // A fresh spec, so that the sweep set on layer above does not carry over.
    LayerSpec shaped;
    shaped.wave = wave;
    shaped.env = layer.env;
    LayerRenderer::Render(shaped, LayerNote{220.0, 0.5, 1.0f}, kRate, 1, out);
    EXPECT_NEAR(ZeroCrossingFrequency(out, 0, kRate / 2), 220.0, 2.0) << static_cast<int>(wave);
  }
}

TEST(LayerRenderer, LowPassDimsHighNotesButNotLowOnes) {
  LayerSpec layer;
  layer.wave = Waveform::Sine;
  layer.env = EnvelopeSpec{0.001f, 0.0f, 1.0f, 0.01f};
  layer.filters.push_back(FilterSpec{FilterType::Lowpass, 500.0f});
  std::vector<float> low;
  std::vector<float> high;
  LayerRenderer::Render(layer, LayerNote{100.0, 0.3, 1.0f}, kRate, 1, low);
  LayerRenderer::Render(layer, LayerNote{5000.0, 0.3, 1.0f}, kRate, 1, high);
  // The window skips the attack and the filter's settling, and ends well before the note does at
  // sample 13230.
  EXPECT_GT(Rms(low, 2000, 10000), 0.6);
  EXPECT_LT(Rms(high, 2000, 10000), 0.1);

  // Overwrites the low-pass instead of adding to it, so the band-pass is measured alone. A note at
  // its centre must pass and one a decade below must not.
  layer.filters[0] = FilterSpec{FilterType::Bandpass, 1000.0f, 0.0f, 0.0f, 2.0f};
  std::vector<float> centre;
  LayerRenderer::Render(layer, LayerNote{1000.0, 0.3, 1.0f}, kRate, 1, centre);
  LayerRenderer::Render(layer, LayerNote{100.0, 0.3, 1.0f}, kRate, 1, low);
  EXPECT_GT(Rms(centre, 2000, 10000), 0.6);
  EXPECT_LT(Rms(low, 2000, 10000), 0.1);
}

TEST(SynthRandom, SameSeedSameNoiseAndWithinRange) {
  SynthRandom a(42);
  SynthRandom b(42);
  SynthRandom c(43);
  int differs = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.NextBipolar();
    EXPECT_EQ(x, b.NextBipolar());
    EXPECT_GE(x, -1.0f);
    EXPECT_LT(x, 1.0f);
    // Adds 1 when the streams differ. Up to nine chance matches in 1000 draws are accepted below.
    differs += x != c.NextBipolar();
  }
  EXPECT_GT(differs, 990);
}

TEST(SoundSynth, EchoRepeatsAfterItsDelay) {
  const SoundRecipe recipe = Parse(R"({"type": "effect", "normalise": false,
    "echo": {"time": 0.2, "feedback": 0.0, "mix": 0.5},
    "layers": [{"wave": "sine", "freq": 1000, "length": 0.02, "env": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.005}}]})");
  const AudioBuffer out = SoundSynth::Render(recipe);
  const std::vector<float>& x = out.samples();
  // The echo of the whole note ends at 0.2 + 0.02 + 0.005 s of release = 0.225 s. It has to be an
  // ASSERT, because Rms reads up to 0.22 s without a bounds check.
  ASSERT_GT(x.size(), static_cast<size_t>(0.225 * kRate));
  const double dry = Rms(x, 0, static_cast<size_t>(0.02 * kRate));
  // The note and its release end at 0.025 s and the echo begins at 0.2 s, so this stretch should
  // be silent.
  const double gap = Rms(x, static_cast<size_t>(0.05 * kRate), static_cast<size_t>(0.19 * kRate));
  const double wet = Rms(x, static_cast<size_t>(0.2 * kRate), static_cast<size_t>(0.22 * kRate));
  EXPECT_LT(gap, 0.01 * dry);
  // With no feedback there is a single repeat, at the mix level of 0.5.
  EXPECT_NEAR(wet, 0.5 * dry, 0.05 * dry);
}

TEST(SoundSynth, NormalisesToThePeakWithoutClipping) {
  const SoundRecipe recipe = Parse(R"({"type": "effect", "peak": 0.5,
    "layers": [{"wave": "square", "freq": 200, "volume": 4, "length": 0.1},
               {"wave": "square", "freq": 300, "volume": 4, "length": 0.1}]})");
  const AudioBuffer out = SoundSynth::Render(recipe);
  // Two squares at volume 4 add up far beyond full scale, so the sum has to be brought down to the
  // requested peak.
  EXPECT_NEAR(out.Peak(), 0.5f, 1e-4);
}

// A note that rings past the end of a loop must continue at its start, or the loop clicks.
TEST(SoundSynth, LoopTailsWrapToTheStart) {
  // LOOP is replaced below by a bare true or false, giving two recipes that differ in nothing
  // else.
  const char* json = R"({"type": "music", "channels": 1, "tempo": 120, "loop": LOOP,
    "instruments": {"tone": {"grid": 1, "gate": 1, "layers": [{"wave": "sine", "env": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.5}}]}},
    "sections": {"A": {"bars": 1, "tone": ". . . A4"}}, "order": ["A"]})";
  std::string looped = json;
  // The search is case-sensitive, so it passes over the key "loop".
  looped.replace(looped.find("LOOP"), 4, "true");
  std::string once = json;
  once.replace(once.find("LOOP"), 4, "false");

  const AudioBuffer loop = SoundSynth::Render(Parse(looped));
  EXPECT_EQ(loop.frames(), static_cast<size_t>(2 * kRate));  // one bar of 4/4 at 120 bpm
  const std::vector<float>& x = loop.samples();
  // A4 starts on beat four at 1.5 s and is held to the bar's end at 2 s; its 0.5 s release then
  // falls on 0 to 0.5 s of the loop. With one channel, sample and frame indices are the same.
  EXPECT_GT(Rms(x, 0, 2000), 0.1);  // the release of the last note sounds at the start
  // These two samples become neighbours when the loop repeats, so a large step between them would
  // be heard.
  EXPECT_LT(std::fabs(x.front() - x.back()), 0.1f);
  EXPECT_LT(Rms(x, kRate / 2, kRate), 1e-4);  // and is gone by the middle of the bar

  const AudioBuffer plain = SoundSynth::Render(Parse(once));
  EXPECT_GT(plain.frames(), loop.frames());  // without looping the tail is kept at the end
  // The first three beats are rests, so nothing sounds here unless a tail was wrapped.
  EXPECT_LT(Rms(plain.samples(), 0, 2000), 1e-4);
}

TEST(SoundSynth, SequencedNotesLandOnTheirBeats) {
  // A click on beats 1 and 3 at 60 bpm: energy at 0 s and 2 s, silence between.
  const AudioBuffer out = SoundSynth::Render(Parse(R"({"type": "music", "channels": 2, "tempo": 60,
    "instruments": {"click": {"grid": 1, "pan": 1, "layers": [{"wave": "sine", "freq": 1000, "env": {"attack": 0.001, "decay": 0.05, "sustain": 0, "release": 0.01}}]}},
    "sections": {"A": {"bars": 1, "click": "x . x ."}}, "order": ["A"]})"));
  // Four beats of 1 s. The checks below read frames up to 4 s, so a shorter buffer must stop the
  // test.
  ASSERT_EQ(out.frames(), static_cast<size_t>(4 * kRate));
  // Sums absolute sample values of one channel without averaging, so the limits depend on the
  // window: 100 over 0.06 s, or 2646 frames, is a mean of about 0.04.
  const auto level = [&](double from, double to, int channel) {
    double sum = 0.0;
    for (auto f = static_cast<size_t>(from * kRate); f < static_cast<size_t>(to * kRate); ++f)
      sum += std::fabs(out.At(f, channel));
    return sum;
  };
  EXPECT_GT(level(0.0, 0.06, 1), 100.0);
  EXPECT_GT(level(2.0, 2.06, 1), 100.0);
  EXPECT_LT(level(0.2, 1.9, 1), 0.1);
  EXPECT_LT(level(0.0, 4.0, 0), 0.5);  // panned hard right
}

}  // namespace
