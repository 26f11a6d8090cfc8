#pragma once
#include <map>
#include <string>
#include <vector>

// One note of a pattern, in beats from the pattern's start. No pitches: a hit of an
// instrument that has its own pitch (a drum).
struct PatternNote {
  double startBeat = 0.0;
  double beats = 0.0;
  std::vector<float> freqs;  // Hz; several for a chord
  float velocity = 0.8f;
};

// Reads the text form of a pattern. Tokens are separated by spaces; each takes one step of
// `stepBeats` beats:
//   C5  F#4  Bb3        a note (A4 = 440 Hz)          C4+E4+G4   a chord
//   Am                  a chord named in the recipe's chord table
//   x  X  o             a hit of a fixed-pitch instrument (normal, accented, ghost)
//   .                   a rest                         _   holds the previous note one more step
//   |                   a bar line (each bar must be exactly one bar long)
// A note may end in ! (accent) or ~ (soft), and any token in *N to take N steps ("C5*4", ".*8").
class PatternParser {
 public:
  using ChordTable = std::map<std::string, std::vector<float>>;

  // On bad text returns false with a message that names the token or the bar.
  static bool Parse(const std::string& text, double stepBeats, int beatsPerBar, const ChordTable& chords,
                    std::vector<PatternNote>& notes, double& lengthBeats, std::string& error);

  // "C4" -> 261.63; "F#3", "Bb5", "E-1" style names with octaves -1..9. False if not a note.
  static bool NoteFrequency(const std::string& name, float& hz);
  // "C4+E4+G4" -> three frequencies. False if any part is not a note.
  static bool ChordFrequencies(const std::string& text, std::vector<float>& hz);
};
