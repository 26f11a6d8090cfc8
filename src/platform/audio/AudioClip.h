#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound loaded once and shared: the bytes of an Ogg Vorbis or 16-bit PCM WAV file and its
// format. Clips are immutable; devices build their own playable form from the bytes (effects
// decoded once, tunes streamed from the compressed bytes).
//
// Clips are found by name ("Coin_Collect" -> "<folder>/Coin_Collect.ogg", else ".wav"). The folder
// is, in order: the one given to SetFolder, the environment variable STICKRUN_SOUNDS_DIR,
// "sounds" beside the program, "../share/stickrun/sounds" from it (an installed tree), or the
// build's sound folder (the STICKRUN_SOUNDS_DIR definition). When no file is there, the clip is
// rendered from its recipe "<assets>/sounds/<name>.json" instead (slower, logged once).
class AudioClip {
 public:
  // The named clip, cached for the run. Null when there is no such sound or its data is bad;
  // that is logged once per name and later calls return null silently.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  // A clip from WAV bytes; null with the reason in `error` on bad data. Not cached.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::vector<std::uint8_t> bytes,
                                                  std::string& error);
  // A clip from Ogg Vorbis bytes (format and length read from its pages); null with the reason
  // in `error` when they are not a Vorbis stream. Not cached.
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::vector<std::uint8_t> bytes,
                                                  std::string& error);

  static void SetFolder(std::string folder);
  static std::string folder();
  // Forgets every cached clip (and failure). Clips still held elsewhere stay valid.
  static void ClearCache();

  const std::string& name() const { return _name; }
  // Unique for the run: devices key their converted copies by it.
  std::uint64_t id() const { return _id; }
  int sampleRate() const { return _sampleRate; }
  int channels() const { return _channels; }
  size_t frames() const { return _frames; }
  // Seconds.
  double length() const { return _sampleRate > 0 ? static_cast<double>(_frames) / _sampleRate : 0.0; }
  // The file's bytes, WAV or Ogg Vorbis (SDL_mixer reads either).
  const std::vector<std::uint8_t>& bytes() const { return _bytes; }
  bool compressed() const { return _compressed; }

  AudioClip(std::string name, std::vector<std::uint8_t> bytes, int sampleRate, int channels, size_t frames,
            bool compressed = false);

 private:
  std::string _name;
  std::uint64_t _id = 0;
  std::vector<std::uint8_t> _bytes;
  int _sampleRate = 0;
  int _channels = 0;
  size_t _frames = 0;
  bool _compressed = false;
};
