// The generator gives the same bytes every time: twice in one process, and the same as the
// build's own run of soundgen.
#include <gtest/gtest.h>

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

TEST_P(BuiltClip, MatchesAFreshRenderOfItsRecipe) {
  std::vector<std::uint8_t> built;
  ReadBuiltClip(GetParam(), &built);
  EXPECT_TRUE(RenderRecipe(GetParam()) == built) << GetParam() << ".wav differs from its recipe's render";
}

INSTANTIATE_TEST_SUITE_P(Audio, BuiltClip, ::testing::ValuesIn(RecipeNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
