/*
 * Checks how PatternParser turns note names into frequencies and pattern text into timed notes.
 * Parse takes the text, the beats per step, the beats per bar and a chord table; it fills the
 * notes and the length in beats, or an error when it returns false.
 */
#include <gtest/gtest.h>

#include "audio/synth/PatternParser.h"

namespace {

struct NoteCase {
  const char* name;
  double hz;
};

TEST(PatternParser, NoteNamesGiveEqualTemperedPitches) {
  const NoteCase cases[] = {{"A4", 440.0},   {"C4", 261.626},  {"A#4", 466.164}, {"Bb4", 466.164},
                            {"E6", 1318.51}, {"F#3", 184.997}, {"C-1", 8.176},   {"G9", 12543.9}};
  for (const NoteCase& c : cases) {
    float hz = 0.0f;
    ASSERT_TRUE(PatternParser::NoteFrequency(c.name, hz)) << c.name;
    // The tolerance is relative, 0.044 Hz at A4 and under 0.001 Hz at C-1, so low notes are held
    // as tightly as high ones. A semitone is about 6 percent, far outside it.
    EXPECT_NEAR(hz, c.hz, c.hz * 1e-4) << c.name;
  }
  // Letters are case-sensitive, the octave is required, and even a trailing space is refused.
  for (const char* bad : {"", "A", "H4", "a4", "A10", "C#", "Cb-2", "A4 "}) {
    float hz = 0.0f;
    EXPECT_FALSE(PatternParser::NoteFrequency(bad, hz)) << '"' << bad << '"';
  }
}

TEST(PatternParser, TokensBecomeNotesOnTheGrid) {
  const PatternParser::ChordTable chords = {{"Am", {220.0f, 261.6f, 329.6f}}};
  std::vector<PatternNote> notes;
  double length = 0.0;
  std::string error;
  // Eighth-note grid, one bar of 4/4: held note, accent, rest, chord by name, a chord spelled out, soft note.
  ASSERT_TRUE(PatternParser::Parse("C5 _ _ E5! . Am*2 G4+B4~", 0.5, 4, chords, notes, length, error)) << error;
  // Eight steps of half a beat. C5 and two holds fill 0 to 1.5, E5 runs to 2, the rest to 2.5
  // without making a note, Am*2 to 3.5, and the last chord to 4.
  EXPECT_DOUBLE_EQ(length, 4.0);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].startBeat, 0.0);
  EXPECT_DOUBLE_EQ(notes[0].beats, 1.5);
  EXPECT_DOUBLE_EQ(notes[1].startBeat, 1.5);
  EXPECT_FLOAT_EQ(notes[1].velocity, 1.0f);
  EXPECT_DOUBLE_EQ(notes[2].startBeat, 2.5);
  EXPECT_DOUBLE_EQ(notes[2].beats, 1.0);
  EXPECT_EQ(notes[2].freqs.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[3].startBeat, 3.5);
  EXPECT_EQ(notes[3].freqs.size(), 2u);
  EXPECT_FLOAT_EQ(notes[3].velocity, 0.5f);
}

TEST(PatternParser, HitsHaveNoPitchAndTheirOwnLoudness) {
  std::vector<PatternNote> notes;
  double length = 0.0;
  std::string error;
  ASSERT_TRUE(PatternParser::Parse("X . x . | o . .*2", 1.0, 4, {}, notes, length, error)) << error;
  // Two bars of four one-beat steps; ".*2" counts as two rests, and the bar line itself takes no
  // time.
  EXPECT_DOUBLE_EQ(length, 8.0);
  ASSERT_EQ(notes.size(), 3u);
  for (const PatternNote& n : notes) EXPECT_TRUE(n.freqs.empty());
  EXPECT_GT(notes[0].velocity, notes[1].velocity);
  EXPECT_GT(notes[1].velocity, notes[2].velocity);
  EXPECT_DOUBLE_EQ(notes[2].startBeat, 4.0);
}

TEST(PatternParser, BarLinesAreChecked) {
  std::vector<PatternNote> notes;
  double length = 0.0;
  std::string error;
  // A closing bar line is allowed and doesn't open an empty third bar.
  EXPECT_TRUE(PatternParser::Parse("C5*4 | D5*4 |", 1.0, 4, {}, notes, length, error)) << error;
  EXPECT_FALSE(PatternParser::Parse("C5*4 | D5*5", 1.0, 4, {}, notes, length, error));
  EXPECT_NE(error.find("bar 2 is 5 beats long"), std::string::npos) << error;
  EXPECT_FALSE(PatternParser::Parse("C5*3 | D5*4", 1.0, 4, {}, notes, length, error));
  EXPECT_NE(error.find("bar 1 is 3 beats long"), std::string::npos) << error;
  EXPECT_FALSE(PatternParser::Parse("   ", 1.0, 4, {}, notes, length, error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

}  // namespace
