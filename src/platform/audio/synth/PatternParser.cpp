/*
 * Turns pattern text into notes placed in beats. Parse walks the tokens with a running length that
 * serves as the next note's start, strips the step count first and then the loudness mark, and
 * looks a name up in the chord table before trying it as notes. Bar lengths are checked at each
 * bar line, or once for the whole text when it has none.
 */
#include "audio/synth/PatternParser.h"

#include <cmath>
#include <sstream>

namespace {

// Beat positions are sums of doubles, so lengths are compared with this tolerance.
constexpr double kEpsilon = 1e-6;

std::string FormatBeats(double beats) {
  std::ostringstream s;
  s << beats;
  return s.str();
}

// Splits a trailing "*N" off `token`; false when the count is not a positive whole number.
bool SplitSteps(std::string& token, int& steps) {
  steps = 1;
  const size_t star = token.find('*');
  if (star == std::string::npos) return true;
  const std::string count = token.substr(star + 1);
  token.resize(star);
  // Three digits at most keep std::stoi from throwing or overflowing; "*0" gets past this line and
  // fails on the last one.
  if (count.empty() || count.size() > 3 || count.find_first_not_of("0123456789") != std::string::npos) return false;
  steps = std::stoi(count);
  return steps > 0;
}

}  // namespace

bool PatternParser::NoteFrequency(const std::string& name, float& hz) {
  // Semitones above C, indexed by letter from A, since octaves begin at C.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  const std::string octaveText = name.substr(at);
  if (octaveText != "-1" && (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '9')) return false;
  const int octave = std::stoi(octaveText);
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Cb4 gives 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  hz = static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
  return true;
}

bool PatternParser::ChordFrequencies(const std::string& text, std::vector<float>& hz) {
  hz.clear();
  size_t from = 0;
  // `<=` lets a trailing plus yield one last empty part, so "C4+" is rejected instead of read as
  // C4.
  while (from <= text.size()) {
    const size_t plus = text.find('+', from);
    const std::string part = text.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
    float f = 0.0f;
    if (!NoteFrequency(part, f)) return false;
    hz.push_back(f);
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  return !hz.empty();
}

bool PatternParser::Parse(const std::string& text, double stepBeats, int beatsPerBar, const ChordTable& chords,
                          std::vector<PatternNote>& notes, double& lengthBeats, std::string& error) {
  notes.clear();
  lengthBeats = 0.0;
  std::istringstream in(text);
  std::string token;
  bool open = false;  // the last note can still be held with "_"
  int bar = 1;
  bool sawBarLine = false;
  double barStart = 0.0;
  // Measures the bar that ends here and starts the next one; a bar line with nothing before it
  // fails as 0 beats long.
  const auto checkBar = [&]() {
    const double barBeats = lengthBeats - barStart;
    if (std::fabs(barBeats - beatsPerBar) > kEpsilon) {
      error = "bar " + std::to_string(bar) + " is " + FormatBeats(barBeats) + " beats long, expected " +
              std::to_string(beatsPerBar);
      return false;
    }
    ++bar;
    barStart = lengthBeats;
    return true;
  };

  while (in >> token) {
    if (token == "|") {
      sawBarLine = true;
      if (!checkBar()) return false;
      continue;
    }
    const std::string original = token;
    int steps = 1;
    if (!SplitSteps(token, steps)) {
      error = "bad step count in \"" + original + "\"";
      return false;
    }
    const double beats = steps * stepBeats;
    if (token == ".") {
      open = false;
    } else if (token == "_") {
      if (!open) {
        error = "\"_\" in bar " + std::to_string(bar) + " has no note before it to hold";
        return false;
      }
      // Lengthens the note itself instead of adding one. A bar line leaves `open` alone, so a note
      // can be held into the next bar.
      notes.back().beats += beats;
    } else {
      PatternNote note;
      note.startBeat = lengthBeats;
      note.beats = beats;
      if (token == "x" || token == "X" || token == "o") {
        note.velocity = token == "X" ? 1.0f : token == "o" ? 0.45f : 0.8f;
      } else {
        // The count is already gone, so the mark goes before it: "C5!*2" works, "C5*2!" is a bad
        // count.
        if (token.size() > 1 && (token.back() == '!' || token.back() == '~')) {
          note.velocity = token.back() == '!' ? 1.0f : 0.5f;
          token.pop_back();
        }
        const auto chord = chords.find(token);
        if (chord != chords.end()) {
          note.freqs = chord->second;
        } else if (!ChordFrequencies(token, note.freqs)) {
          error = "\"" + original + "\" in bar " + std::to_string(bar) + " is not a note, chord, hit or rest";
          return false;
        }
      }
      notes.push_back(std::move(note));
      open = true;
    }
    lengthBeats += beats;
  }
  if (lengthBeats <= 0.0) {
    error = "the pattern is empty";
    return false;
  }
  // Text that ends in a bar line has nothing left to check; otherwise the last bar is still
  // unchecked.
  if (sawBarLine) return lengthBeats - barStart <= kEpsilon || checkBar();
  const double rest = std::fmod(lengthBeats, beatsPerBar);
  // Rounding can leave the remainder just below a full bar, such as 3.9999999 of 4, which also
  // counts as whole.
  if (rest > kEpsilon && beatsPerBar - rest > kEpsilon) {
    error = "the pattern is " + FormatBeats(lengthBeats) + " beats long, not whole bars";
    return false;
  }
  return true;
}
