/*
 * Builds a SoundRecipe from JSON text, either an effect made of layers or music made of
 * instruments, patterns and sections. RecipeParser::Parse reads the shared settings, then hands
 * over to Reader, whose methods each wrap one JSON object in a JsonFields and fill one spec. All
 * of them write to a single error string that keeps the first problem, so most reads carry on
 * after a failure and the result counts only if that string is still empty at the end. For music,
 * the sections are expanded last into one flat list of note events, since they refer to the
 * instruments, chords and patterns by name.
 */
#include "audio/synth/RecipeParser.h"
#include "core/JsonText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "audio/synth/JsonFields.h"
#include "audio/synth/PatternParser.h"

namespace {

using nlohmann::json;

constexpr float kMaxSeconds = 120.0f;

std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

bool ParseWave(const std::string& name, Waveform& wave) {
  static const std::pair<const char*, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                            {"square", Waveform::Square},
                                                            {"triangle", Waveform::Triangle},
                                                            {"saw", Waveform::Saw},
                                                            {"noise", Waveform::Noise}};
  for (const auto& [n, w] : kWaves) {
    if (name == n) {
      wave = w;
      return true;
    }
  }
  return false;
}

bool ParseFilterType(const std::string& name, FilterType& type) {
  static const std::pair<const char*, FilterType> kTypes[] = {{"lowpass", FilterType::Lowpass},
                                                              {"highpass", FilterType::Highpass},
                                                              {"bandpass", FilterType::Bandpass},
                                                              {"resonant", FilterType::Resonant}};
  for (const auto& [n, t] : kTypes) {
    if (name == n) {
      type = t;
      return true;
    }
  }
  return false;
}

// A pitch given as "note" (a name) or "freq" (Hz); 0 when neither is present.
float ReadPitch(JsonFields& f, const char* noteKey, const char* freqKey, float maxHz) {
  if (f.Has(noteKey) && f.Has(freqKey)) {
    // Both keys are marked as read, so the clash is what gets reported and not an unknown field.
    f.Get(noteKey);
    f.Get(freqKey);
    f.Fail(f.PathOf(noteKey), std::string("give either ") + noteKey + " or " + freqKey + ", not both");
    return 0.0f;
  }
  if (f.Has(noteKey)) {
    const std::string name = f.String(noteKey, "");
    float hz = 0.0f;
    // Skipped after an earlier failure, when `name` may be just the fallback.
    if (!f.failed() && !PatternParser::NoteFrequency(name, hz)) {
      f.Fail(f.PathOf(noteKey), "\"" + name + "\" is not a note (like C4, F#3, Bb5)");
    }
    return hz;
  }
  // An absent freq gives 0, which lies below the 1 Hz minimum, so 0 can stand for "no pitch of its
  // own".
  return f.Number(freqKey, 0.0f, 1.0f, maxHz);
}

// Holds no parsing state beyond the reference to the shared error. After a failure the methods
// still return a spec, partly filled with fallbacks, so callers must check the error before they
// rely on it.
class Reader {
 public:
  explicit Reader(std::string& error) : _error(error) {}

  FilterSpec Filter(const json& value, const std::string& path) {
    FilterSpec spec;
    JsonFields f(value, path, _error);
    const std::string type = f.RequiredString("type");
    if (!f.failed() && !ParseFilterType(type, spec.type)) {
      f.Fail(f.PathOf("type"), "unknown filter \"" + type + "\" (lowpass, highpass, bandpass, resonant)");
    }
    spec.cutoff = f.RequiredNumber("cutoff", 10.0f, 20000.0f);
    // 0 means no end cutoff was given; it lies outside the allowed range, so a recipe cannot ask
    // for it.
    spec.cutoffEnd = f.Number("to", 0.0f, 10.0f, 20000.0f);
    spec.sweepTime = f.Number("time", 0.0f, 0.0f, kMaxSeconds);
    spec.q = f.Number("q", spec.q, 0.1f, 30.0f);
    f.Finish();
    return spec;
  }

  LayerSpec Layer(const json& value, const std::string& path, bool effect) {
    LayerSpec layer;
    JsonFields f(value, path, _error);
    // The text is dropped; the read only marks the key so that Finish accepts it.
    f.String("description", "");
    const std::string wave = f.RequiredString("wave");
    if (!f.failed() && !ParseWave(wave, layer.wave)) {
      f.Fail(f.PathOf("wave"), "unknown wave \"" + wave + "\" (sine, square, triangle, saw, noise)");
    }
    layer.freq = ReadPitch(f, "note", "freq", 22050.0f);
    // An effect is played without a note, so a tonal layer has nowhere else to get its pitch.
    // Noise without a freq is white and needs none. The wave must be parsed before this test.
    if (effect && layer.freq <= 0.0f && layer.wave != Waveform::Noise && !f.failed()) {
      f.Fail(f.PathOf("note"), "an effect layer needs a note or freq");
    }
    layer.transpose = f.Number("transpose", 0.0f, -48.0f, 48.0f);
    layer.detune = f.Number("detune", 0.0f, -100.0f, 100.0f);
    layer.duty = f.Number("duty", 0.5f, 0.05f, 0.95f);
    layer.drive = f.Number("drive", 0.0f, 0.0f, 1.0f);
    layer.volume = f.Number("volume", 1.0f, 0.0f, 4.0f);
    layer.pan = f.Number("pan", 0.0f, -1.0f, 1.0f);
    layer.send = f.Number("send", 1.0f, 0.0f, 1.0f);
    // In an instrument's layer these two keys stay unread, so Finish reports them there.
    if (effect) {
      layer.start = f.Number("start", 0.0f, 0.0f, kMaxSeconds);
      // -1 marks a missing length and keeps it apart from a given length of 0.
      layer.length = f.Number("length", -1.0f, 0.0f, kMaxSeconds);
    }
    if (const json* env = f.Get("env")) {
      JsonFields e(*env, f.PathOf("env"), _error);
      // The spec's own defaults serve as fallbacks, so a partial envelope changes only the stages
      // it names.
      layer.env.attack = e.Number("attack", layer.env.attack, 0.0f, kMaxSeconds);
      layer.env.decay = e.Number("decay", layer.env.decay, 0.0f, kMaxSeconds);
      layer.env.sustain = e.Number("sustain", layer.env.sustain, 0.0f, 1.0f);
      layer.env.release = e.Number("release", layer.env.release, 0.0f, kMaxSeconds);
      e.Finish();
    }
    if (const json* sweep = f.Get("sweep")) {
      JsonFields s(*sweep, f.PathOf("sweep"), _error);
      // Counts the ways the target is given: none gives 0, "to" along with "semitones" gives 2,
      // and both are errors.
      const int given = static_cast<int>(s.Has("to")) + static_cast<int>(s.Has("toNote")) +
                        static_cast<int>(s.Has("semitones"));
      if (given != 1) s.Fail(s.path(), "give exactly one of to, toNote, semitones");
      layer.sweep.toHz = ReadPitch(s, "toNote", "to", 22050.0f);
      layer.sweep.semitones = s.Number("semitones", 0.0f, -96.0f, 96.0f);
      layer.sweep.time = s.RequiredNumber("time", 0.0005f, kMaxSeconds);
      s.Finish();
      // Relies on wave and freq, which were read above. Without a freq the pitch is 0, and a ratio
      // cannot move it.
      if (layer.wave == Waveform::Noise && layer.freq <= 0.0f) {
        s.Fail(s.path(), "white noise has no pitch to sweep (give the layer a freq)");
      }
    }
    if (const json* vib = f.Get("vibrato")) {
      JsonFields v(*vib, f.PathOf("vibrato"), _error);
      layer.vibrato.rate = v.RequiredNumber("rate", 0.1f, 40.0f);
      layer.vibrato.depth = v.RequiredNumber("depth", 0.0f, 24.0f);
      layer.vibrato.delay = v.Number("delay", 0.0f, 0.0f, kMaxSeconds);
      v.Finish();
    }
    if (const json* fm = f.Get("fm")) {
      JsonFields m(*fm, f.PathOf("fm"), _error);
      layer.fm.ratio = m.RequiredNumber("ratio", 0.01f, 32.0f);
      layer.fm.index = m.RequiredNumber("index", 0.0f, 50.0f);
      layer.fm.decay = m.Number("decay", 0.0f, 0.0f, kMaxSeconds);
      m.Finish();
    }
    if (const json* filter = f.Get("filter")) {
      // A single filter and a list end up in the same vector, and list order is the order in which
      // the sound passes through them. Errors in a list carry the index, as in
      // "layers[0].filter[1].cutoff".
      if (filter->is_array()) {
        for (size_t i = 0; i < filter->size(); ++i)
          layer.filters.push_back(Filter((*filter)[i], Index(f.PathOf("filter"), i)));
      } else {
        layer.filters.push_back(Filter(*filter, f.PathOf("filter")));
      }
    }
    f.Finish();
    return layer;
  }

  // Takes the parent's reader and not the list itself, so the key is marked as read there and
  // errors carry the parent's path. This lets the root of an effect and each instrument share it.
  std::vector<LayerSpec> Layers(JsonFields& parent, bool effect) {
    std::vector<LayerSpec> layers;
    const json* list = parent.Get("layers");
    if (!list) {
      parent.Fail(parent.PathOf("layers"), "is required");
    } else if (!list->is_array() || list->empty()) {
      parent.Fail(parent.PathOf("layers"), "expected a list of one or more layers");
    } else {
      for (size_t i = 0; i < list->size(); ++i)
        layers.push_back(Layer((*list)[i], Index(parent.PathOf("layers"), i), effect));
    }
    return layers;
  }

  EchoSpec Echo(const json& value, const std::string& path) {
    EchoSpec echo;
    JsonFields e(value, path, _error);
    // Being present is what turns the echo on; there is no separate switch for it.
    echo.active = true;
    echo.time = e.RequiredNumber("time", 0.01f, 2.0f);
    echo.feedback = e.Number("feedback", echo.feedback, 0.0f, 0.95f);
    echo.mix = e.Number("mix", echo.mix, 0.0f, 1.0f);
    echo.damp = e.Number("damp", 0.0f, 20.0f, 20000.0f);
    e.Finish();
    return echo;
  }

  InstrumentSpec Instrument(const std::string& name, const json& value, const std::string& path) {
    InstrumentSpec inst;
    inst.name = name;
    JsonFields f(value, path, _error);
    f.String("description", "");
    // False: these layers may leave out their pitch and take it from the note played.
    inst.layers = Layers(f, false);
    inst.volume = f.Number("volume", 1.0f, 0.0f, 4.0f);
    inst.pan = f.Number("pan", 0.0f, -1.0f, 1.0f);
    inst.send = f.Number("send", 0.0f, 0.0f, 1.0f);
    // Beats per pattern step, passed to PatternParser as stepBeats: at 0.5, eight steps fill a bar
    // of four beats.
    inst.grid = f.Number("grid", 0.5f, 1.0f / 64.0f, 16.0f);
    inst.gate = f.Number("gate", 0.9f, 0.05f, 1.0f);
    f.Finish();
    return inst;
  }

  // Order matters here: beatsPerBar and the instruments, chords and patterns must all be read
  // before the sections, because Section uses them to turn track text into notes.
  void Music(JsonFields& root, SoundRecipe& out) {
    out.tempo = root.RequiredNumber("tempo", 30.0f, 300.0f);
    out.beatsPerBar = root.Integer("beatsPerBar", 4, 1, 16);
    out.loop = root.Bool("loop", true);

    // Instruments in key order (the JSON object is sorted), so note order is stable.
    std::map<std::string, int> instrumentIndex;
    if (const json* list = root.Get("instruments"); list && list->is_object() && !list->empty()) {
      for (const auto& item : list->items()) {
        // The index is taken before the push, so it equals the position the instrument is about to
        // get; note events store this number.
        instrumentIndex[item.key()] = static_cast<int>(out.instruments.size());
        out.instruments.push_back(Instrument(item.key(), item.value(), root.PathOf("instruments." + item.key())));
      }
    } else {
      root.Fail(root.PathOf("instruments"), "expected an object of one or more instruments");
    }

    PatternParser::ChordTable chords;
    if (const json* table = root.Get("chords")) {
      JsonFields c(*table, root.PathOf("chords"), _error);
      // The reader above has already reported a table that is not an object; this test only keeps
      // the loop off it.
      if (table->is_object()) {
        for (const auto& item : table->items()) {
          const std::string text = c.String(item.key().c_str(), "");
          std::vector<float> hz;
          if (!c.failed() && !PatternParser::ChordFrequencies(text, hz)) {
            c.Fail(c.PathOf(item.key()), "\"" + text + "\" is not a chord (like A3+C4+E4)");
          }
          // Stored even if the text was bad, which has no effect: the shared error stops this
          // method before a section uses the table.
          chords[item.key()] = hz;
        }
      }
    }

    std::map<std::string, std::string> patterns;
    if (const json* table = root.Get("patterns")) {
      JsonFields p(*table, root.PathOf("patterns"), _error);
      if (table->is_object()) {
        // Kept as text and parsed only where a track uses it, because the length of a step depends
        // on that instrument's grid.
        for (const auto& item : table->items()) patterns[item.key()] = p.String(item.key().c_str(), "");
      }
    }

    const json* sections = root.Get("sections");
    if (!sections || !sections->is_object() || sections->empty()) {
      root.Fail(root.PathOf("sections"), "expected an object of one or more sections");
      return;
    }
    const json* order = root.Get("order");
    if (!order || !order->is_array() || order->empty()) {
      root.Fail(root.PathOf("order"), "expected a list of section names");
      return;
    }
    // Section looks up instruments and chords without checking them again, so it must not run on
    // tables that failed.
    if (root.failed()) return;

    double at = 0.0;
    // A section is expanded again each time it is listed, and one that is not listed is not
    // parsed. With A and B of 4 bars of 4 beats, the order A, B, A starts them at beats 0, 16 and
    // 32 and ends at 48.
    for (size_t i = 0; i < order->size() && !root.failed(); ++i) {
      const json& entry = (*order)[i];
      const std::string entryPath = Index(root.PathOf("order"), i);
      // The type test comes first because get<std::string>() throws on other types.
      if (!entry.is_string() || !sections->contains(entry.get<std::string>())) {
        root.Fail(entryPath, "unknown section " + entry.dump());
        return;
      }
      const std::string name = entry.get<std::string>();
      at += Section(sections->at(name), root.PathOf("sections." + name), at, instrumentIndex, chords, patterns, out);
    }
    out.lengthBeats = at;
  }

  // Adds the notes of one section starting at beat `at`; returns its length in beats.
  double Section(const json& value, const std::string& path, double at, const std::map<std::string, int>& instruments,
                 const PatternParser::ChordTable& chords, const std::map<std::string, std::string>& patterns,
                 SoundRecipe& out) {
    JsonFields f(value, path, _error);
    f.String("description", "");
    // The fallback 0 is below the minimum of 1 and does not get used: a missing count fails on the
    // next line.
    const int bars = f.Integer("bars", 0, 1, 256);
    if (!f.Has("bars")) f.Fail(f.PathOf("bars"), "is required");
    // From here on `value` is known to be an object and `bars` is at least 1.
    if (f.failed()) return 0.0;
    const double sectionBeats = static_cast<double>(bars) * out.beatsPerBar;
    for (const auto& item : value.items()) {
      const std::string& key = item.key();
      // Every other key is taken as an instrument name, so these two names cannot be used for
      // tracks.
      if (key == "bars" || key == "description") continue;
      f.Get(key.c_str());
      const std::string trackPath = f.PathOf(key);
      const auto inst = instruments.find(key);
      if (inst == instruments.end()) {
        f.Fail(trackPath, "unknown instrument \"" + key + "\"");
        return 0.0;
      }
      std::string text;
      if (!PatternText(item.value(), trackPath, patterns, text)) return 0.0;
      // The reference stays valid because no instruments are added while sections are being
      // expanded.
      const InstrumentSpec& spec = out.instruments[static_cast<size_t>(inst->second)];
      std::vector<PatternNote> notes;
      double patternBeats = 0.0;
      std::string message;
      // The parser knows only the text, so its message goes into a local string and Fail puts the
      // track's path in front, as in "sections.A.lead: bar 2 is 3 beats long, expected 4".
      if (!PatternParser::Parse(text, spec.grid, out.beatsPerBar, chords, notes, patternBeats, message)) {
        f.Fail(trackPath, message);
        return 0.0;
      }
      // The divisor is above 0, since Parse refuses an empty pattern. In a section of 16 beats, a
      // pattern of 8 repeats twice; one of 12 would repeat 1.33 times and is rejected.
      const double repeats = sectionBeats / patternBeats;
      if (patternBeats > sectionBeats + 1e-6 || std::fabs(repeats - std::round(repeats)) > 1e-6) {
        f.Fail(trackPath, "the pattern's " + std::to_string(patternBeats / out.beatsPerBar) +
                              " bars do not fill the section's " + std::to_string(bars) + " bars evenly");
        return 0.0;
      }
      // True if at least one layer takes its pitch from the note. Such a layer cannot sound on a
      // hit, which has no pitch.
      const bool pitched = std::any_of(spec.layers.begin(), spec.layers.end(),
                                       [](const LayerSpec& l) { return l.freq <= 0.0f && l.wave != Waveform::Noise; });
      // Rounded and not just cast, because a quotient of 1.9999999 would otherwise lose a repeat.
      for (int r = 0; r < static_cast<int>(std::round(repeats)); ++r) {
        for (const PatternNote& n : notes) {
          if (n.freqs.empty() && pitched) {
            f.Fail(trackPath, "a hit (x, X, o) needs an instrument whose layers all have their own pitch");
            return 0.0;
          }
          // A hit becomes one event at 0 Hz, which leaves each layer at its own freq; a chord
          // becomes one event per pitch with the same start and length.
          const std::vector<float> pitches = n.freqs.empty() ? std::vector<float>{0.0f} : n.freqs;
          for (float hz : pitches) {
            // For a section at beat 16, a note on beat 2 of an 8-beat pattern starts at 16 + 8 + 2
            // = 26 in the second pass.
            out.notes.push_back(NoteEvent{inst->second, at + r * patternBeats + n.startBeat, n.beats, hz, n.velocity});
          }
        }
      }
    }
    return sectionBeats;
  }

  // A track value: pattern text, "@name" of a shared pattern, or a list of those played in turn.
  bool PatternText(const json& value, const std::string& path, const std::map<std::string, std::string>& patterns,
                   std::string& text) {
    // A single value is treated as a list of one; only real lists get an index in their error
    // paths. `text` is appended to, so the caller must pass it empty.
    std::vector<std::pair<const json*, std::string>> parts;
    if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) parts.emplace_back(&value[i], Index(path, i));
    } else {
      parts.emplace_back(&value, path);
    }
    for (const auto& [part, partPath] : parts) {
      if (!part->is_string()) {
        Fail(partPath, "expected pattern text or \"@name\"");
        return false;
      }
      std::string piece = part->get<std::string>();
      if (!piece.empty() && piece[0] == '@') {
        const auto found = patterns.find(piece.substr(1));
        if (found == patterns.end()) {
          Fail(partPath, "unknown pattern \"" + piece + "\"");
          return false;
        }
        // The text found is not looked up again, so a shared pattern cannot be built from another
        // "@name".
        piece = found->second;
      }
      // The bar line forces each piece to end on a full bar. It also makes the parser check every
      // bar of the joined text, so a piece of several bars needs its own bar lines inside, and
      // none at its end. A "_" at the start of a piece can still hold the last note of the piece
      // before.
      if (!text.empty()) text += " | ";
      text += piece;
    }
    return true;
  }

  // For code without a JsonFields at hand; it keeps the same rule that the first error stays.
  void Fail(const std::string& path, const std::string& message) {
    if (_error.empty()) _error = path + ": " + message;
  }

 private:
  // Owned by RecipeParser::Parse and shared with every JsonFields made here, so it must outlive
  // the Reader.
  std::string& _error;
};

}  // namespace

// On failure `out` does not keep a half-read recipe: a field error resets it to defaults, and a
// JSON syntax error leaves only the name set.
bool RecipeParser::Parse(const std::string& text, const std::string& fileName, SoundRecipe& out, std::string& error) {
  out = SoundRecipe();
  out.name = std::filesystem::path(fileName).stem().string();
  error.clear();
  std::string parseError;
  const std::optional<json> parsed = JsonText::Parse(text, parseError, true);
  if (!parsed) {
    error = fileName + ": " + parseError;
    return false;
  }
  // The readers keep references into this document, so `parsed` has to live until the last of them
  // is done.
  const json& doc = *parsed;
  // Kept apart from `error` so that the file name is added once, at the end.
  std::string fieldError;
  Reader reader(fieldError);
  JsonFields root(doc, "", fieldError);
  root.String("description", "");
  const std::string type = root.RequiredString("type");
  if (!root.failed() && type != "effect" && type != "music") root.Fail("type", "expected \"effect\" or \"music\"");
  // An unknown type lands on Effect, but the error is already set and the recipe will be
  // discarded.
  out.kind = type == "music" ? SoundRecipe::Kind::Music : SoundRecipe::Kind::Effect;
  out.sampleRate = root.Integer("sampleRate", 44100, 8000, 96000);
  // The default depends on the kind, so the type has to be read first: two channels for music, one
  // for an effect.
  out.channels = root.Integer("channels", out.kind == SoundRecipe::Kind::Music ? 2 : 1, 1, 2);
  out.peak = root.Number("peak", 0.9f, 0.05f, 0.98f);
  out.normalise = root.Bool("normalise", true);
  // The lower limit of 0 keeps the cast from turning a negative seed into a huge one.
  out.seed = static_cast<std::uint64_t>(root.Integer("seed", 1, 0, 1 << 30));
  if (const json* echo = root.Get("echo")) out.echo = reader.Echo(*echo, "echo");
  if (!root.failed()) {
    if (out.kind == SoundRecipe::Kind::Effect) {
      out.duration = root.Number("duration", 0.0f, 0.01f, kMaxSeconds);
      out.layers = reader.Layers(root, true);
    } else {
      reader.Music(root, out);
    }
  }
  // Has to come after the branch above, or keys such as "layers" would count as never read. It
  // also catches keys of the other kind, such as a tempo in an effect.
  root.Finish();
  if (!fieldError.empty()) {
    error = fileName + ": " + fieldError;
    out = SoundRecipe();
    return false;
  }
  return true;
}

// Only the base name goes on to Parse, which uses it for the recipe's name and its errors. If the
// file cannot be opened, `out` is left as it was.
bool RecipeParser::LoadFile(const std::string& path, SoundRecipe& out, std::string& error) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = fileName + ": cannot open " + path;
    return false;
  }
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Parse(text, fileName, out, error);
}
