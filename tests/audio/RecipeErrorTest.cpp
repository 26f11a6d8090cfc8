// Bad recipes are refused with one message naming the file and the field, never a crash.
#include <gtest/gtest.h>

#include "audio/synth/RecipeParser.h"

namespace {

// One bad recipe and what its message must say. The name becomes part of the gtest test name, so
// it has to be unique and made of letters, digits or underscores.
struct ErrorCase {
  const char* name;
  const char* json;
  std::vector<const char*> mentions;  // every one must appear in the message
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RecipeErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RecipeErrors, NameTheFileAndTheField) {
  const ErrorCase& c = GetParam();
  SoundRecipe recipe;
  std::string error;
  // The JSON comes from memory; "Bad.json" is only the name to report, and no such file is opened.
  EXPECT_FALSE(RecipeParser::Parse(c.json, "Bad.json", recipe, error));
  // rfind with position 0 can match only at the very start, so this demands a prefix and not just
  // a mention.
  EXPECT_EQ(error.rfind("Bad.json: ", 0), 0u) << error;
  for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "missing '" << m << "' in: " << error;
  // A refused recipe must come back without layers or notes, even if the error sits late: in
  // WrongType layer 0 is good and layer 1 fails.
  EXPECT_TRUE(recipe.layers.empty() && recipe.notes.empty());
}

// Joins adjacent string literals, so the body must itself be a literal. It may hold several layers
// separated by commas, as WrongType does.
#define LAYER(body) "{\"type\": \"effect\", \"layers\": [" body "]}"
// The arguments are the insides of the JSON objects and of the list, without their outer brackets.
// No bar length is given, so the cases below rely on the default of 4 beats.
#define MUSIC(instruments, sections, order)                                                            \
  "{\"type\": \"music\", \"tempo\": 120, \"instruments\": {" instruments "}, \"sections\": {" sections \
  "}, \"order\": [" order "]}"
// Sets no grid, so a step is half a beat and "C5*8" fills a bar. Its layer has no pitch either:
// the pattern must supply one, which is why a hit on this instrument is an error.
#define LEAD "\"lead\": {\"layers\": [{\"wave\": \"square\"}]}"
// A step is a whole beat here, so "x x x x" is a full bar, and the fixed freq lets it take hits
// without a note.
#define DRUM "\"drum\": {\"grid\": 1, \"layers\": [{\"wave\": \"sine\", \"freq\": 60}]}"

// The mentions pin the path format: list entries carry an index, as in filter[1].type, while a
// single filter object has none, as in filter.cutoff. The three length errors differ. In ShortBar,
// 7 steps after the bar line make 3.5 beats instead of 4. In NotWholeBars, 6 steps without bar
// lines make 3 beats. In PatternDoesNotFillSection both bars are right, but the section asks for
// 3. BadChord shows that the chord table is checked even when no pattern uses the chord.
const ErrorCase kErrors[] = {
    {"NotJson", "{\"type\": \"effect\", \"layers\": [", {"not valid JSON"}},
    {"NotAnObject", "[1, 2]", {"expected an object"}},
    {"NoType", R"({"layers": []})", {"type: is required"}},
    {"UnknownType", R"({"type": "song"})", {"type: expected \"effect\" or \"music\""}},
    {"NoLayers", R"({"type": "effect"})", {"layers: is required"}},
    {"EmptyLayers", R"({"type": "effect", "layers": []})", {"layers: expected a list"}},
    {"UnknownWave", LAYER(R"({"wave": "sqare", "note": "C5"})"), {"layers[0].wave", "unknown wave \"sqare\""}},
    {"NoPitch", LAYER(R"({"wave": "sine"})"), {"layers[0].note", "needs a note or freq"}},
    {"BadNote", LAYER(R"({"wave": "sine", "note": "H5"})"), {"layers[0].note", "\"H5\" is not a note"}},
    {"NoteAndFreq", LAYER(R"({"wave": "sine", "note": "C5", "freq": 440})"), {"layers[0].note", "not both"}},
    {"OutOfRange",
     LAYER(R"({"wave": "sine", "freq": 440, "env": {"sustain": 1.5}})"),
     {"layers[0].env.sustain", "between 0 and 1", "1.5"}},
    {"WrongType",
     LAYER(R"({"wave": "sine", "freq": 440}, {"wave": "saw", "freq": 220, "volume": "loud"})"),
     {"layers[1].volume", "expected a number"}},
    {"Typo", LAYER(R"({"wave": "sine", "freq": 440, "env": {"atack": 0.1}})"), {"layers[0].env.atack", "unknown field"}},
    {"UnknownFilter",
     LAYER(
         R"({"wave": "saw", "freq": 110, "filter": [{"type": "lowpass", "cutoff": 800}, {"type": "notch", "cutoff": 900}]})"),
     {"layers[0].filter[1].type", "unknown filter \"notch\""}},
    {"FilterWithoutCutoff",
     LAYER(R"({"wave": "saw", "freq": 110, "filter": {"type": "lowpass"}})"),
     {"layers[0].filter.cutoff", "is required"}},
    {"SweepOfWhiteNoise",
     LAYER(R"({"wave": "noise", "sweep": {"to": 100, "time": 0.1}})"),
     {"layers[0].sweep", "white noise"}},
    {"SweepTwoTargets",
     LAYER(R"({"wave": "sine", "freq": 200, "sweep": {"to": 100, "semitones": 3, "time": 0.1}})"),
     {"layers[0].sweep", "exactly one of"}},
    {"EchoWithoutTime",
     R"({"type": "effect", "echo": {"feedback": 0.3}, "layers": [{"wave": "sine", "freq": 440}]})",
     {"echo.time", "is required"}},
    {"StartInMusic",
     MUSIC("\"lead\": {\"layers\": [{\"wave\": \"square\", \"start\": 1}]}", "\"A\": {\"bars\": 1, \"lead\": \"C5*8\"}",
           "\"A\""),
     {"instruments.lead.layers[0].start", "unknown field"}},
    {"NoTempo", R"({"type": "music", "instruments": {}, "sections": {}, "order": []})", {"tempo: is required"}},
    {"UnknownSectionInOrder",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": \"C5*8\"}", "\"A\", \"C\""),
     {"order[1]", "unknown section \"C\""}},
    {"UnknownInstrument",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"leed\": \"C5*8\"}", "\"A\""),
     {"sections.A.leed", "unknown instrument \"leed\""}},
    {"SectionWithoutBars", MUSIC(LEAD, "\"A\": {\"lead\": \"C5*8\"}", "\"A\""), {"sections.A.bars", "is required"}},
    {"ShortBar",
     MUSIC(LEAD, "\"A\": {\"bars\": 2, \"lead\": \"C5*8 | D5*7\"}", "\"A\""),
     {"sections.A.lead", "bar 2 is 3.5 beats long, expected 4"}},
    {"NotWholeBars",
     MUSIC(LEAD, "\"A\": {\"bars\": 2, \"lead\": \"C5*6\"}", "\"A\""),
     {"sections.A.lead", "not whole bars"}},
    {"PatternDoesNotFillSection",
     MUSIC(LEAD, "\"A\": {\"bars\": 3, \"lead\": \"C5*8 | D5*8\"}", "\"A\""),
     {"sections.A.lead", "do not fill the section"}},
    {"BadToken",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": \"C5 _ Q5 _ E5 _ G5 _\"}", "\"A\""),
     {"sections.A.lead", "\"Q5\" in bar 1 is not a note"}},
    {"HoldWithoutNote",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": \"_ C5 _ _ . . . .\"}", "\"A\""),
     {"sections.A.lead", "has no note before it"}},
    {"BadStepCount", MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": \"C5*x\"}", "\"A\""), {"bad step count in \"C5*x\""}},
    {"UnknownPattern",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": [\"@verse\"]}", "\"A\""),
     {"sections.A.lead[0]", "unknown pattern \"@verse\""}},
    {"HitOnPitchedInstrument",
     MUSIC(LEAD, "\"A\": {\"bars\": 1, \"lead\": \"x _ _ _ x _ _ _\"}", "\"A\""),
     {"sections.A.lead", "a hit"}},
    {"BadChord",
     R"({"type": "music", "tempo": 100, "chords": {"C": "C4+E4+K4"}, "instruments": {)" DRUM
     R"(}, "sections": {"A": {"bars": 1, "drum": "x x x x"}}, "order": ["A"]})",
     {"chords.C", "\"C4+E4+K4\" is not a chord"}},
};

// The lambda supplies the test name, so a failing case shows up as its ErrorCase name instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Audio, RecipeErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecipeFiles, AMissingFileIsNamedInTheError) {
  SoundRecipe recipe;
  std::string error;
  // A file that can't be read is reported like a bad recipe, by false and a message, so callers
  // have one kind of failure to handle.
  EXPECT_FALSE(RecipeParser::LoadFile("/nonexistent/dir/Nope.json", recipe, error));
  EXPECT_NE(error.find("Nope.json"), std::string::npos) << error;
}

TEST(RecipeFiles, CommentsAreAllowed) {
  SoundRecipe recipe;
  std::string error;
  // Standard JSON has no comments, so this needs a parser set to skip them; both the line and the
  // block form are tried.
  EXPECT_TRUE(
      RecipeParser::Parse("// a beep\n{\"type\": \"effect\", /* one layer */ \"layers\": [{\"wave\": \"sine\", "
                          "\"note\": \"A4\"}]}",
                          "Beep.json", recipe, error))
      << error;
  // The JSON holds no name: it comes from the file name without its extension.
  EXPECT_EQ(recipe.name, "Beep");
  ASSERT_EQ(recipe.layers.size(), 1u);
  // The note is already turned into hertz by the parser, so code that uses the layer reads freq
  // whichever way the pitch was written.
  EXPECT_NEAR(recipe.layers[0].freq, 440.0f, 0.01f);
}

}  // namespace
