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

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

bool ValidName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return name.find_first_of("/\\") == std::string::npos;
}

// The clip rendered from its recipe, when the build's WAV is not there.
std::shared_ptr<const AudioClip> RenderFromRecipe(const std::string& name, std::string& error) {
  const std::string path = FileSystem::Join(SceneManager::assetsDir(), "sounds/" + name + ".json");
  if (!FileSystem::Exists(path)) {
    error = "no " + name + ".wav in " + AudioClip::folder() + " and no recipe " + path;
    return nullptr;
  }
  SoundRecipe recipe;
  if (!RecipeParser::LoadFile(path, recipe, error)) return nullptr;
  Log::Warning("Audio: " + name + ".wav not found in " + AudioClip::folder() + "; rendering it from " + path);
  return AudioClip::FromWav(name, WavFile::Encode(SoundSynth::Render(recipe)), error);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, int sampleRate, int channels, size_t frames)
    : _name(std::move(name)), _id(NextId()), _bytes(std::move(bytes)), _sampleRate(sampleRate), _channels(channels),
      _frames(frames) {}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::string& error) {
  WavInfo info;
  if (!WavFile::Inspect(bytes, info, error)) return nullptr;
  return std::make_shared<const AudioClip>(std::move(name), std::move(bytes), info.sampleRate, info.channels,
                                           info.frames);
}

void AudioClip::SetFolder(std::string folder) { FolderOverride() = std::move(folder); }

std::string AudioClip::folder() {
  if (!FolderOverride().empty()) return FolderOverride();
  if (const char* env = std::getenv("STICKRUN_SOUNDS_DIR"); env && *env) return env;
#ifdef STICKRUN_SOUNDS_DIR
  return STICKRUN_SOUNDS_DIR;
#else
  return "sounds";
#endif
}

void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
  auto& cache = Cache();
  if (const auto found = cache.find(name); found != cache.end()) return found->second;

  std::shared_ptr<const AudioClip> clip;
  std::string error;
  if (!ValidName(name)) {
    error = "bad clip name \"" + name + "\"";
  } else {
    const std::string path = FileSystem::Join(folder(), name + ".wav");
    std::vector<std::uint8_t> bytes;
    if (FileSystem::Exists(path)) {
      if (WavFile::ReadFile(path, bytes, error)) clip = FromWav(name, std::move(bytes), error);
      if (!clip) error = path + ": " + error;
    } else {
      clip = RenderFromRecipe(name, error);
    }
  }
  if (!clip) Log::Warning("Audio: cannot load clip \"" + name + "\": " + error);
  cache[name] = clip;
  return clip;
}
