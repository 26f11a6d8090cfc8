#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/synth/AudioBuffer.h"
#include "audio/synth/WavFile.h"

// Where the tests find recipes and the clips the build rendered from them.
inline std::string RecipeDir() {
  const char* assets = std::getenv("STICKRUN_ASSETS");
  return std::string(assets ? assets : STICKRUN_SOURCE_DIR "/assets") + "/sounds";
}
inline std::string RecipePath(const std::string& name) { return RecipeDir() + "/" + name + ".json"; }
inline std::string BuiltClipPath(const std::string& name) { return AudioClip::folder() + "/" + name + ".wav"; }

inline std::vector<std::string> RecipeNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(RecipeDir())) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The built clip decoded; fails the test when it is missing or unreadable.
inline AudioBuffer ReadBuiltClip(const std::string& name, std::vector<std::uint8_t>* bytesOut = nullptr) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  AudioBuffer clip;
  EXPECT_TRUE(WavFile::ReadFile(BuiltClipPath(name), bytes, error)) << error << " (build the 'sounds' target)";
  EXPECT_TRUE(WavFile::Decode(bytes, clip, error)) << name << ": " << error;
  if (bytesOut) *bytesOut = std::move(bytes);
  return clip;
}
