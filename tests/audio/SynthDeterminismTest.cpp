// The generator gives the same bytes every time, and the build's compressed clips hold what it
// renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ClipFiles.h"
#include "audio/synth/RecipeParser.h"
#include "audio/synth/SoundSynth.h"

namespace {

std::vector<std::uint8_t> RenderRecipe(const std::string& name) {
  SoundRecipe recipe;
  std::string error;
  EXPECT_TRUE(RecipeParser::LoadFile(RecipePath(name), recipe, error)) << error;
  return WavFile::Encode(SoundSynth::Render(recipe));
}

// Noise-heavy effects and a sequenced loop: the parts that use the random source and the sequencer.
TEST(SynthDeterminism, RenderingTwiceGivesIdenticalBytes) {
  for (const char* name : {"Door_Explosion", "Sword_Attack", "FireWork", "run"}) {
    const auto first = RenderRecipe(name);
    const auto second = RenderRecipe(name);
    ASSERT_GT(first.size(), 44u) << name;
    EXPECT_TRUE(first == second) << name;
  }
}

class BuiltClip : public ::testing::TestWithParam<std::string> {};

// Same format and length to the frame, and the same signal within what lossy coding changes
// (noise keeps its sound, not its waveform; a wrong channel order, a cut or a shifted clip leaves
// a difference about as loud as the clip, 0 dB or less).
TEST_P(BuiltClip, DecodesToAFreshRenderOfItsRecipe) {
  const AudioBuffer built = DecodeBuiltClip(GetParam());
  const AudioBuffer fresh = RenderedClip(GetParam());
  ASSERT_EQ(built.channels(), fresh.channels()) << GetParam();
  EXPECT_EQ(built.sampleRate(), fresh.sampleRate());
  ASSERT_EQ(built.frames(), fresh.frames()) << GetParam();
  double signal = 0.0;
  double noise = 0.0;
  for (size_t i = 0; i < fresh.samples().size(); ++i) {
    const double s = fresh.samples()[i];
    const double d = built.samples()[i] - s;
    signal += s * s;
    noise += d * d;
  }
  ASSERT_GT(signal, 0.0) << GetParam();
  EXPECT_GT(10.0 * std::log10(signal / std::max(noise, 1e-12)), 6.0) << GetParam() << ".ogg strays from its recipe";
}

INSTANTIATE_TEST_SUITE_P(Audio, BuiltClip, ::testing::ValuesIn(RecipeNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
