// Every clip the game uses exists, sounds, never clips, and has a plausible length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ClipFiles.h"
#include "vocab/SoundType.h"

namespace {

struct ClipCase {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// The effect names are the game's sound types, in their order, then the loops.
const ClipCase kEffects[] = {
    {"Click", 0.02, 0.15},      {"Fall", 0.5, 1.5},         {"Landed", 0.05, 0.3},         {"Portal", 0.6, 2.0},
    {"Slime", 0.1, 0.5},        {"Claim", 0.5, 2.0},        {"CountCoin", 0.2, 0.8},       {"TNT", 0.6, 2.0},
    {"Spin", 1.0, 3.5},         {"FireWork", 0.8, 2.5},     {"Jump", 0.08, 0.35},          {"ToolTip", 0.15, 0.8},
    {"ChangeSkin", 0.4, 1.8},   {"CheckPoint", 0.4, 1.5},   {"Climb", 0.08, 0.4},          {"Spring", 0.3, 1.0},
    {"Hurt", 0.15, 0.6},        {"Coin_Collect", 0.2, 1.0}, {"Coin_Collect_1", 0.15, 1.0}, {"Door_Explosion", 1.0, 3.0},
    {"LootBox_Open", 0.6, 2.0}, {"Sword_Attack", 0.1, 0.4}, {"Enemy_Dead", 0.2, 0.8},
};
// The level pieces' own effects, played by name (not sound types).
const ClipCase kPieceEffects[] = {
    {"Spider_Bite", 0.1, 0.4}, {"Piglin_Club", 0.2, 0.6}, {"Boss_Bite", 0.25, 0.8},
    {"Boss_Leap", 0.3, 1.0},   {"Boss_Land", 0.5, 1.5},   {"Egg_Splat", 0.08, 0.4},
};
const ClipCase kLoops[] = {
    {"run", 0.5, 3.0},
    {"music_menu", 30.0, 48.0},
    {"music_game", 30.0, 48.0},
    {"music_game_desert", 30.0, 54.0},
    {"music_game_snow", 30.0, 54.0},
    {"music_game_cave", 30.0, 54.0},
};

// The band's parts, one clip per part and section of the menu tune (10 s at 96 bpm, plus the
// tail of its last notes, which overlaps the next section).
std::vector<std::string> BandClipNames() {
  std::vector<std::string> names;
  for (const char* part : {"band_piano", "band_drums", "band_drums_full", "band_guitar_rhythm", "band_guitar_lead"}) {
    for (const char* section : {"A", "A2", "B", "B2"}) names.push_back(std::string(part) + "_" + section);
  }
  return names;
}

class EffectClips : public ::testing::TestWithParam<ClipCase> {};
class LoopClips : public ::testing::TestWithParam<ClipCase> {};

// Loud enough somewhere, below full scale everywhere.
void ExpectAudibleAndUnclipped(const AudioBuffer& clip, const std::string& name) {
  EXPECT_GT(clip.Peak(), 0.25f) << name << " is nearly silent";
  EXPECT_LT(clip.Peak(), 0.985f) << name << " reaches full scale";
  EXPECT_GT(clip.Rms(), 0.01f) << name << " has almost no energy";
}

TEST_P(EffectClips, SoundsWithinItsLengthAndStartsAndEndsAtSilence) {
  const ClipCase& c = GetParam();
  const AudioBuffer clip = RenderedClip(c.name);
  ASSERT_FALSE(clip.empty());
  EXPECT_EQ(clip.sampleRate(), 44100);
  EXPECT_EQ(clip.channels(), 1);
  EXPECT_GE(clip.durationSeconds(), c.minSeconds);
  EXPECT_LE(clip.durationSeconds(), c.maxSeconds);
  ExpectAudibleAndUnclipped(clip, c.name);
  // A jump from or to a non-zero sample is heard as a click.
  EXPECT_LT(std::fabs(clip.At(0, 0)), 0.01f);
  EXPECT_LT(std::fabs(clip.At(clip.frames() - 1, 0)), 0.01f);
}

TEST_P(LoopClips, LoopsWithoutASeam) {
  const ClipCase& c = GetParam();
  const AudioBuffer clip = RenderedClip(c.name);
  ASSERT_GT(clip.frames(), 1000u);
  EXPECT_GE(clip.durationSeconds(), c.minSeconds);
  EXPECT_LE(clip.durationSeconds(), c.maxSeconds);
  ExpectAudibleAndUnclipped(clip, c.name);
  // The wrap from the last sample to the first must be no bigger than the steps the clip takes
  // anyway; a cut note or echo shows up as a much larger jump.
  for (int ch = 0; ch < clip.channels(); ++ch) {
    std::vector<float> steps(clip.frames() - 1);
    for (size_t f = 1; f < clip.frames(); ++f) steps[f - 1] = std::fabs(clip.At(f, ch) - clip.At(f - 1, ch));
    const auto ninetieth = steps.begin() + static_cast<long>(steps.size() * 9 / 10);
    std::nth_element(steps.begin(), ninetieth, steps.end());
    const float typical = *ninetieth;
    const float seam = std::fabs(clip.At(0, ch) - clip.At(clip.frames() - 1, ch));
    EXPECT_LE(seam, std::max(typical, 0.002f)) << c.name << " channel " << ch;
  }
}

TEST_P(LoopClips, DoesNotFadeInOrOut) {
  const ClipCase& c = GetParam();
  const AudioBuffer clip = RenderedClip(c.name);
  // Level over the first and the last quarter: a fade at either end would make the loop pulse.
  const auto rms = [&](size_t from, size_t to) {
    double sum = 0.0;
    for (size_t f = from; f < to; ++f) {
      for (int ch = 0; ch < clip.channels(); ++ch) sum += static_cast<double>(clip.At(f, ch)) * clip.At(f, ch);
    }
    return std::sqrt(sum / static_cast<double>((to - from) * clip.channels()));
  };
  const size_t quarter = clip.frames() / 4;
  const double head = rms(0, quarter);
  const double tail = rms(clip.frames() - quarter, clip.frames());
  EXPECT_GT(head, 0.25 * tail) << c.name;
  EXPECT_GT(tail, 0.25 * head) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Audio, EffectClips, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Pieces, EffectClips, ::testing::ValuesIn(kPieceEffects),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Audio, LoopClips, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipSet, EveryRecipeIsAKnownClipAndEveryClipHasARecipe) {
  std::set<std::string> expected;
  for (const ClipCase& c : kEffects) expected.insert(c.name);
  for (const ClipCase& c : kPieceEffects) expected.insert(c.name);
  for (const ClipCase& c : kLoops) expected.insert(c.name);
  for (const std::string& name : BandClipNames()) expected.insert(name);
  const std::vector<std::string> names = RecipeNames();
  const std::set<std::string> found(names.begin(), names.end());
  EXPECT_EQ(found, expected);
}

// Each section of a band part starts on the section's first beat and lasts the section, so
// parts started together stay together.
TEST(ClipSet, BandSectionsAreStereoAndOneSectionLong) {
  for (const std::string& name : BandClipNames()) {
    const AudioBuffer clip = RenderedClip(name);
    ASSERT_FALSE(clip.empty()) << name;
    EXPECT_EQ(clip.channels(), 2) << name;
    EXPECT_GE(clip.durationSeconds(), 10.0) << name;
    EXPECT_LE(clip.durationSeconds(), 11.0) << name;
    ExpectAudibleAndUnclipped(clip, name);
    float firstBeat = 0.0f;
    for (size_t f = 0; f < 4410 && f < clip.frames(); ++f) firstBeat = std::max(firstBeat, std::fabs(clip.At(f, 0)));
    if (name.rfind("band_drums", 0) == 0) {
      EXPECT_GT(firstBeat, 0.05f) << name << " misses its downbeat";
    }
  }
}

TEST(ClipSet, EverySoundTypeHasItsClipInOrder) {
  ASSERT_EQ(std::size(kSoundTypeNames), std::size(kEffects));
  for (size_t i = 0; i < std::size(kEffects); ++i) {
    EXPECT_STREQ(kSoundTypeNames[i], kEffects[i].name);
    EXPECT_TRUE(AudioClip::Load(kSoundTypeNames[i])) << kSoundTypeNames[i];
  }
}

TEST(ClipSet, TheTunesAreStereoAndTheEffectsOfTheRunningLoopMono) {
  EXPECT_EQ(RenderedClip("music_menu").channels(), 2);
  EXPECT_EQ(RenderedClip("music_game").channels(), 2);
  EXPECT_EQ(RenderedClip("run").channels(), 1);
}

}  // namespace
