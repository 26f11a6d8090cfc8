#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/synth/AudioBuffer.h"
#include "audio/synth/RecipeParser.h"
#include "audio/synth/SoundSynth.h"
#include "audio/synth/WavFile.h"

#include <vorbis/vorbisfile.h>

// Where the tests find recipes and the clips the build rendered from them.
inline std::string RecipeDir() {
  const char* assets = std::getenv("STICKRUN_ASSETS");
  return std::string(assets ? assets : STICKRUN_SOURCE_DIR "/assets") + "/sounds";
}
inline std::string RecipePath(const std::string& name) { return RecipeDir() + "/" + name + ".json"; }
inline std::string BuiltClipPath(const std::string& name) { return AudioClip::folder() + "/" + name + ".ogg"; }

inline std::vector<std::string> RecipeNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(RecipeDir())) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The clip as the generator makes it (what the build encodes); fails the test on a bad recipe.
inline AudioBuffer RenderedClip(const std::string& name) {
  SoundRecipe recipe;
  std::string error;
  EXPECT_TRUE(RecipeParser::LoadFile(RecipePath(name), recipe, error)) << error;
  return SoundSynth::Render(recipe);
}

// The build's compressed clip decoded; fails the test when it is missing or unreadable.
inline AudioBuffer DecodeBuiltClip(const std::string& name) {
  OggVorbis_File file;
  const std::string path = BuiltClipPath(name);
  if (ov_fopen(path.c_str(), &file) != 0) {
    ADD_FAILURE() << "cannot decode " << path << " (build the 'sounds' target)";
    return {};
  }
  const vorbis_info* info = ov_info(&file, -1);
  AudioBuffer clip(static_cast<int>(info->rate), info->channels, 0);
  std::vector<float>& out = clip.samples();
  int section = 0;
  float** pcm = nullptr;
  long n = 0;
  while ((n = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < info->channels; ++c) out.push_back(pcm[c][i]);
    }
  }
  EXPECT_EQ(n, 0) << path << " is damaged";
  ov_clear(&file);
  return clip;
}
