#pragma once
#include <string>

#include "audio/synth/SoundRecipe.h"

// Reads sound recipes (JSON, comments allowed). Errors never throw: Parse returns false and
// `error` reads "<file>: <field path>: <message>", e.g.
//   "Jump.json: layers[0].wave: unknown wave \"sqare\" (sine, square, triangle, saw, noise)".
//
// An effect:  {"type": "effect", "layers": [ {layer}, ... ], "echo": {...}, "duration": s}
// A layer:    {"wave": "square", "note": "C5" | "freq": Hz, "start": s, "length": s,
//              "env": {"attack", "decay", "sustain", "release"},
//              "sweep": {"to": Hz | "toNote": "C6" | "semitones": n, "time": s},
//              "vibrato": {"rate": Hz, "depth": semitones, "delay": s},
//              "fm": {"ratio", "index", "decay"},
//              "filter": {"type": "lowpass|highpass|bandpass|resonant", "cutoff": Hz, "to": Hz, "time": s, "q"}
//                        (or a list of them),
//              "drive": 0..1, "volume", "pan", "send", "transpose", "detune", "duty"}
// Music:      {"type": "music", "tempo": bpm, "beatsPerBar": 4, "loop": true,
//              "instruments": {"lead": {"layers": [...], "volume", "pan", "send", "grid": beats, "gate"}},
//              "chords": {"Am": "A3+C4+E4"}, "patterns": {"name": "pattern text"},
//              "sections": {"A": {"bars": 4, "lead": "pattern text" | "@name" | ["@name", "text"]}},
//              "order": ["A", "B", "A"]}
// Shared:     "channels": 1|2, "sampleRate", "peak", "normalise", "seed", "description".
// Pattern text is described in PatternParser.h; a pattern shorter than its section repeats.
class RecipeParser {
 public:
  // `fileName` names the recipe in errors; its stem ("Jump" for "Jump.json") becomes the name.
  static bool Parse(const std::string& text, const std::string& fileName, SoundRecipe& out, std::string& error);
  // Reads and parses a file; the error names the file by its base name.
  static bool LoadFile(const std::string& path, SoundRecipe& out, std::string& error);
};
