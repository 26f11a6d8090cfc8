/*
 * Finds a sound by name, checks its format and shares the result through a cache. Load tries an
 * Ogg file, then a WAV file, then a recipe rendered to WAV bytes; each way ends in FromOgg or
 * FromWav, which read the format from the bytes before a clip is built. Failures travel up as text
 * in an error string, and Load logs them and caches the null result.
 */
#include "audio/AudioClip.h"

#include <atomic>
#include <cstdlib>
#include <map>

#include "audio/synth/RecipeParser.h"
#include "audio/synth/SoundSynth.h"
#include "audio/synth/WavFile.h"
#include "core/FileSystem.h"
#include "core/GameObject.h"  // SceneManager.h needs it complete
#include "core/Log.h"
#include "core/SceneManager.h"

namespace {

// Held inside a function so that it is built on first use, whatever order the program's globals
// start in; Cache does the same.
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

// Counts from 1. A clip loaded again after ClearCache gets a new id, so it is not mistaken for a
// device's copy of the old one.
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// The name becomes part of a file path, so separators and ".." are refused to keep the lookup
// inside the sound folder. This also refuses a harmless "a..b".
bool ValidName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return name.find_first_of("/\\") == std::string::npos;
}

// The clip rendered from its recipe, when the build's WAV is not there.
std::shared_ptr<const AudioClip> RenderFromRecipe(const std::string& name, std::string& error) {
  const std::string path = FileSystem::Join(SceneManager::assetsDir(), "sounds/" + name + ".json");
  if (!FileSystem::Exists(path)) {
    error = "no " + name + ".ogg or .wav in " + AudioClip::folder() + " and no recipe " + path;
    return nullptr;
  }
  SoundRecipe recipe;
  if (!RecipeParser::LoadFile(path, recipe, error)) return nullptr;
  Log::Warning("Audio: " + name + ".ogg not found in " + AudioClip::folder() + "; rendering it from " + path);
  // Encoding to WAV bytes first lets a rendered clip pass the same checks as one read from disk.
  return AudioClip::FromWav(name, WavFile::Encode(SoundSynth::Render(recipe)), error);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, int sampleRate, int channels, size_t frames,
                     bool compressed)
    : _name(std::move(name)),
      _id(NextId()),
      _bytes(std::move(bytes)),
      _sampleRate(sampleRate),
      _channels(channels),
      _frames(frames),
      _compressed(compressed) {}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::string& error) {
  WavInfo info;
  if (!WavFile::Inspect(bytes, info, error)) return nullptr;
  return std::make_shared<const AudioClip>(std::move(name), std::move(bytes), info.sampleRate, info.channels,
                                           info.frames);
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::string& error) {
  // The first page carries the identification header: packet type 1, "vorbis", version,
  // channels, rate. The last page's granule position is the stream's length in frames.
  const auto u32 = [&bytes](size_t at) {
    // Least significant byte first: 44 AC 00 00 in hex reads as 0xAC44, or 44100. There is no
    // bounds check, so callers must know that at + 3 is inside the data.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  const auto isPage = [&bytes](size_t at) {
    // 27 is the fixed part of an Ogg page header; testing that it fits first keeps the reads here
    // and of the granule position in bounds.
    return at + 27 <= bytes.size() && bytes[at] == 'O' && bytes[at + 1] == 'g' && bytes[at + 2] == 'g' &&
           bytes[at + 3] == 'S' && bytes[at + 4] == 0;
  };
  if (!isPage(0)) {
    error = "not an Ogg stream (no OggS page at the start)";
    return nullptr;
  }
  // Byte 26 counts the segments, and the table after it has one byte for each. With one segment
  // the packet starts at 28.
  const size_t header = 27 + static_cast<size_t>(bytes[26]);
  // The identification packet is 30 bytes long, so this test also covers the channel byte at 11
  // and the rate at 12 to 15.
  if (header + 30 > bytes.size() || bytes[header] != 1 ||
      std::string(bytes.begin() + static_cast<long>(header) + 1, bytes.begin() + static_cast<long>(header) + 7) !=
          "vorbis") {
    error = "not a Vorbis stream (no identification header)";
    return nullptr;
  }
  const int channels = bytes[header + 11];
  const std::uint32_t rate = u32(header + 12);
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    error = "bad Vorbis format (" + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz)";
    return nullptr;
  }
  std::uint64_t granule = 0;
  bool found = false;
  // Walks back from the last offset where a page header fits, so the first hit is the final page.
  // It stops before offset 0: the opening page alone does not count as an end.
  for (size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0; at > 0; --at) {
    if (!isPage(at)) continue;
    granule = static_cast<std::uint64_t>(u32(at + 6)) | static_cast<std::uint64_t>(u32(at + 10)) << 32;
    found = true;
    break;
  }
  // All ones marks a page on which no packet ends, so it gives no length. The 2^40 limit rejects
  // absurd lengths before the cast to size_t.
  if (!found || granule == ~std::uint64_t{0} || granule > (std::uint64_t{1} << 40)) {
    error = "the Ogg stream has no final page (truncated?)";
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(bytes), static_cast<int>(rate), channels,
                                           static_cast<size_t>(granule), true);
}

// Clips already cached under the old folder stay until ClearCache. An empty folder removes the
// override.
void AudioClip::SetFolder(std::string folder) { FolderOverride() = std::move(folder); }

std::string AudioClip::folder() {
  if (!FolderOverride().empty()) return FolderOverride();
  if (const char* env = std::getenv("STICKRUN_SOUNDS_DIR"); env && *env) return env;
  // Beside the program (a build tree), else in an installed tree's data folder.
  static const std::string besideProgram = [] {
    // Runs once and its answer is kept, even an empty one, so a folder created later goes
    // unnoticed. The override and the environment variable are read afresh on each call.
    const std::string dir = FileSystem::ProgramDirectory();
    if (dir.empty()) return std::string();
    for (const std::string& candidate :
         {FileSystem::Join(dir, "sounds"), FileSystem::Join(dir, "../share/stickrun/sounds")}) {
      if (FileSystem::IsDirectory(candidate)) return candidate;
    }
    return std::string();
  }();
  if (!besideProgram.empty()) return besideProgram;
#ifdef STICKRUN_SOUNDS_DIR
  return STICKRUN_SOUNDS_DIR;
#else
  return "sounds";
#endif
}

void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
  auto& cache = Cache();
  // A stored null counts as found, which is why a failed name is neither retried nor logged again.
  if (const auto found = cache.find(name); found != cache.end()) return found->second;

  std::shared_ptr<const AudioClip> clip;
  std::string error;
  if (!ValidName(name)) {
    error = "bad clip name \"" + name + "\"";
  } else {
    const std::string dir = folder();
    const std::string ogg = FileSystem::Join(dir, name + ".ogg");
    const std::string wav = FileSystem::Join(dir, name + ".wav");
    std::vector<std::uint8_t> bytes;
    // The choice rests on which file exists, not on which one loads: a damaged .ogg ends in an
    // error even if a good .wav lies beside it.
    if (FileSystem::Exists(ogg)) {
      if (WavFile::ReadFile(ogg, bytes, error)) clip = FromOgg(name, std::move(bytes), error);
      if (!clip) error = ogg + ": " + error;
    } else if (FileSystem::Exists(wav)) {
      if (WavFile::ReadFile(wav, bytes, error)) clip = FromWav(name, std::move(bytes), error);
      if (!clip) error = wav + ": " + error;
    } else {
      clip = RenderFromRecipe(name, error);
    }
  }
  if (!clip) Log::Warning("Audio: cannot load clip \"" + name + "\": " + error);
  cache[name] = clip;
  return clip;
}
