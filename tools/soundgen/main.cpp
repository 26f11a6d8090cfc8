// soundgen: renders sound recipes (assets/sounds/*.json) into 16-bit WAV or Ogg Vorbis files
// (chosen by the output's extension; the build ships Ogg).
//
//   soundgen RECIPE.json OUT.ogg|OUT.wav  render one recipe
//   soundgen --all RECIPE_DIR OUT_DIR render every recipe of a folder
//   soundgen --analyse CLIP.wav [WINDOW_SECONDS]
//                                     print level, pitch and brightness over time
//
// The output is written to a temporary file and renamed, so a failed render never leaves a
// half-written clip that a build would take as up to date. Exit status 1 on any error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/synth/RecipeParser.h"
#include "audio/synth/SoundSynth.h"
#include "audio/synth/WavFile.h"
#include "ClipAnalysis.h"
#include "OggEncoder.h"

namespace fs = std::filesystem;

namespace {

// Vorbis quality for shipped clips: about 80 kbit/s for stereo, transparent for these sounds.
constexpr float kOggQuality = 0.2f;

double Decibels(float level) { return level > 0.0f ? 20.0 * std::log10(level) : -999.0; }

bool RenderOne(const fs::path& recipePath, const fs::path& outPath) {
  SoundRecipe recipe;
  std::string error;
  if (!RecipeParser::LoadFile(recipePath.string(), recipe, error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return false;
  }
  const AudioBuffer buffer = SoundSynth::Render(recipe);
  std::vector<std::uint8_t> bytes;
  if (outPath.extension() == ".ogg") {
    // The serial number from the name, so a clip always encodes to the same bytes.
    std::uint32_t serial = 2166136261u;
    for (char c : recipe.name) serial = (serial ^ static_cast<unsigned char>(c)) * 16777619u;
    bytes = OggEncoder::Encode(buffer, serial, kOggQuality, error);
    if (bytes.empty()) {
      std::fprintf(stderr, "soundgen: %s: %s\n", recipePath.string().c_str(), error.c_str());
      return false;
    }
  } else {
    bytes = WavFile::Encode(buffer);
  }
  const fs::path temp = outPath.string() + ".tmp";
  std::error_code ec;
  if (outPath.has_parent_path()) fs::create_directories(outPath.parent_path(), ec);
  if (!WavFile::WriteFile(temp.string(), bytes, error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return false;
  }
  fs::rename(temp, outPath, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot move %s to %s: %s\n", temp.string().c_str(), outPath.string().c_str(),
                 ec.message().c_str());
    fs::remove(temp, ec);
    return false;
  }
  std::printf("%-16s %6.2f s  %s  peak %5.1f dBFS  rms %5.1f dBFS\n", recipe.name.c_str(), buffer.durationSeconds(),
              buffer.channels() == 2 ? "stereo" : "mono  ", Decibels(buffer.Peak()), Decibels(buffer.Rms()));
  return true;
}

bool RenderAll(const fs::path& recipeDir, const fs::path& outDir) {
  std::vector<fs::path> recipes;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(recipeDir, ec)) {
    if (entry.path().extension() == ".json") recipes.push_back(entry.path());
  }
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot read %s: %s\n", recipeDir.string().c_str(), ec.message().c_str());
    return false;
  }
  std::sort(recipes.begin(), recipes.end());
  bool ok = true;
  for (const fs::path& recipe : recipes) {
    ok = RenderOne(recipe, outDir / (recipe.stem().string() + ".wav")) && ok;
  }
  return ok;
}

bool Analyse(const std::string& path, double window) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  AudioBuffer clip;
  if (!WavFile::ReadFile(path, bytes, error) || !WavFile::Decode(bytes, clip, error)) {
    std::fprintf(stderr, "soundgen: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  std::fputs(ClipAnalysis::Report(clip, window).c_str(), stdout);
  return true;
}

void Usage() {
  std::fprintf(stderr,
               "usage: soundgen RECIPE.json OUT.ogg|OUT.wav\n"
               "       soundgen --all RECIPE_DIR OUT_DIR\n"
               "       soundgen --analyse CLIP.wav [WINDOW_SECONDS]\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--all") return RenderAll(args[1], args[2]) ? 0 : 1;
  if ((args.size() == 2 || args.size() == 3) && args[0] == "--analyse") {
    return Analyse(args[1], args.size() == 3 ? std::atof(args[2].c_str()) : 0.0) ? 0 : 1;
  }
  if (args.size() == 2 && args[0].rfind("--", 0) != 0) return RenderOne(args[0], args[1]) ? 0 : 1;
  Usage();
  return 2;
}
