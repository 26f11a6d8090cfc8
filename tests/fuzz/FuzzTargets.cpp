/*
 * Feeds arbitrary bytes to the program's loaders, one small function per format, and lists these
 * functions by name with their seed files. The functions ignore the loaders' results and messages:
 * malformed input is expected, and a run fails only by crashing, by an exception that escapes or
 * by a sanitizer report. Callers silence the log, take a target from the list or look it up by
 * name, and call its run function with a buffer and a size. The bytes are copied into a string
 * before parsing, and the parsers start from fresh objects, so one input does not affect the next.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "anim/AnimatorController.h"
#include "anim/SkeletonJson.h"
#include "audio/synth/RecipeParser.h"
#include "collection/ConfigCharacters.h"
#include "collection/ConfigPet.h"
#include "collection/ConfigWeapon.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "core/SceneBuild.h"
#include "core/SceneBuilder.h"
#include "input/InputReplay.h"
#include "physics/PhysicsSettings.h"
#include "render/SpriteLibrary.h"
#include "store/SettingsStore.h"
#include "ui/SpriteAsset.h"

namespace {

// Copies by length, so zero bytes inside the input survive and the buffer needs no terminator.
std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void FuzzScene(const std::uint8_t* data, std::size_t size) {
  auto build = SceneBuilder::BuildScene(Text(data, size), "fuzz.json");
  (void)build->ok();
}

// A prefab file: parsed and expanded as the prefab library does.
void FuzzPrefab(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto doc = JsonText::Parse(Text(data, size), error);
  // A failed parse or a top level that is not an object ends here, since Expand is given objects
  // alone.
  if (!doc || !doc->is_object()) return;
  SceneBuild build;
  build.source = "fuzz.json";
  // Only JSON library exceptions count as an expected outcome; another type escapes and fails the
  // run.
  try {
    SceneBuilder::Expand(*doc, build, "fuzz.json: object '/fuzz'");
  } catch (const nlohmann::json::exception&) {
    // The prefab library reports these as malformed data.
  }
}

void FuzzPhysics(const std::uint8_t* data, std::size_t size) {
  PhysicsSettings::FromText(Text(data, size), "fuzz.json");
}

void FuzzHeroes(const std::uint8_t* data, std::size_t size) {
  std::string error;
  ConfigCharacters::Parse(Text(data, size), "fuzz.json", error);
}

void FuzzWeapons(const std::uint8_t* data, std::size_t size) {
  std::string error;
  ConfigWeapon::Parse(Text(data, size), "fuzz.json", error);
}

void FuzzPets(const std::uint8_t* data, std::size_t size) {
  std::string error;
  ConfigPet::Parse(Text(data, size), "fuzz.json", error);
}

void FuzzAnimator(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> errors;
  AnimatorController::Parse(Text(data, size), "fuzz", "fuzz.json", errors);
}

void FuzzSkeleton(const std::uint8_t* data, std::size_t size) {
  std::string error;
  SkeletonJson::ReadString(Text(data, size), "fuzz.json", &error);
}

void FuzzSprites(const std::uint8_t* data, std::size_t size) {
  // A new library for each input keeps a crash reproducible from that one input.
  SpriteLibrary library;
  library.LoadText(Text(data, size), "fuzz.json");
}

void FuzzIcons(const std::uint8_t* data, std::size_t size) {
  SpriteAsset asset;
  SpriteAsset::Parse(Text(data, size), "fuzz.json", asset);
}

void FuzzSound(const std::uint8_t* data, std::size_t size) {
  SoundRecipe recipe;
  std::string error;
  RecipeParser::Parse(Text(data, size), "fuzz.json", recipe, error);
}

void FuzzReplay(const std::uint8_t* data, std::size_t size) {
  InputReplay replay;
  replay.Parse(Text(data, size), "fuzz.replay");
  (void)replay.endFrame();
}

// The settings store opening the given bytes as its file, then reading and writing.
void FuzzStore(const std::uint8_t* data, std::size_t size) {
  // The process id keeps fuzzers that run side by side out of each other's folder; being static,
  // the path is worked out once.
  static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                           ("stickrun-fuzz-store-" + std::to_string(::getpid()));
  std::error_code ec;
  // Clears the whole folder rather than one file, so that nothing the store left beside it for the
  // last input is read with this one.
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  {
    // The stream lives in its own block, so it is flushed and closed before the store opens the
    // file.
    std::ofstream out(dir / SettingsStore::kFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SettingsStore store;
  // The result is not looked at: the calls below must hold up whether or not the bytes were a
  // usable store.
  store.Open(dir.string());
  for (const std::string& key : store.Keys()) (void)store.GetString(key, "");
  store.SetInt("level", store.GetInt("level") + 1);
  store.SetString("fuzz", "x");
  store.Close();
  // Opens the folder a second time, now with whatever the first store made of the input and wrote
  // back.
  SettingsStore again;
  again.Open(dir.string());
}

}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
  // Built on the first call and kept until the process ends, so pointers into it stay valid.
  // Targets may share a seed folder, as the three catalogue parsers do, so they also get files
  // meant for another parser.
  static const std::vector<FuzzTarget> targets = {
      {"scene", {"assets/scenes", "tests/fixtures"}, FuzzScene},
      {"prefab", {"assets/prefabs"}, FuzzPrefab},
      {"physics", {"assets/config/physics.json"}, FuzzPhysics},
      {"heroes", {"assets/catalogues"}, FuzzHeroes},
      {"weapons", {"assets/catalogues"}, FuzzWeapons},
      {"pets", {"assets/catalogues"}, FuzzPets},
      {"animator", {"assets/animators"}, FuzzAnimator},
      {"skeleton", {"assets/skeletons"}, FuzzSkeleton},
      {"sprites", {"assets/sprites"}, FuzzSprites},
      {"icons", {"assets/sprites"}, FuzzIcons},
      {"sound", {"assets/sounds"}, FuzzSound},
      {"replay", {"tests/replays"}, FuzzReplay},
      {"store", {"tests/fuzz/seeds/store"}, FuzzStore},
  };
  return targets;
}

// The result points into the static list and is not to be freed; an unknown name gives null.
const FuzzTarget* FindFuzzTarget(const std::string& name) {
  for (const FuzzTarget& t : FuzzTargets()) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

void QuietFuzzLog() {
  // The static's initialiser is the once-only guard, so later calls cost next to nothing and do
  // not replace the sink again.
  static const bool once = [] {
    Log::SetSink([](LogLevel, const std::string&) {});
    Log::SetStderr(false);
    return true;
  }();
  (void)once;
}
