/*
 * Validates scene files by building each one and walking its object tree, gathering problems as
 * text instead of stopping at the first. CheckAll prepares the assets directory and layer names,
 * compares the files on disk with the expected set, then passes each scene to CheckScene.
 * CheckScene collects build errors and logged warnings, and has CheckObject test tags and count
 * heroes and finishes. Those counts then decide the rules that apply to levels alone.
 */
#include "game/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/GameObject.h"
#include "core/SceneBuilder.h"
#include "core/SceneManager.h"
#include "game/LevelReach.h"
#include "physics/PhysicsSettings.h"
#include "vocab/Const.h"
#include "vocab/Tags.h"
#include "world/rival/AICtrl.h"

std::vector<std::string> LevelChecker::CheckAll(const std::string& assetsDir, const Options& options) {
  std::vector<std::string> problems;
  SceneManager::SetAssetsDir(assetsDir);
  // Scene files name layers that the project's physics settings declare.
  PhysicsSettings::LoadFile(PhysicsSettings::DefaultPath()).ApplyLayerNames();
  const std::string dir = FileSystem::Join(assetsDir, "scenes");
  // The set makes the report order independent of the directory listing. It sorts as text, so "10"
  // comes before "2".
  std::set<std::string> names;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  }
  // If the directory cannot be opened, the iterator starts at its end and the loop above does
  // nothing, so the failure shows up here.
  if (ec) {
    problems.push_back(dir + ": cannot list the scenes (" + ec.message() + ")");
    return problems;
  }
  if (!names.count("boot")) problems.push_back(dir + ": the boot scene 'boot.json' is missing");
  for (int i = 0; i < options.levelCount; ++i) {
    if (!names.count(std::to_string(i)))
      problems.push_back(dir + ": the level scene '" + std::to_string(i) + ".json' is missing");
  }
  for (const std::string& name : names) {
    bool isLevel = false;
    // Fewer than six digits keeps std::stoi within int, at most 99999. With 47 levels, "46" is a
    // level, while "47" is reported and then checked as an ordinary scene.
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 6) {
      isLevel = std::stoi(name) < options.levelCount;
      if (!isLevel)
        problems.push_back(SceneManager::ScenePath(name) + ": level scenes run from 0 to " +
                           std::to_string(options.levelCount - 1));
    }
    auto more = CheckScene(name, isLevel, options);
    problems.insert(problems.end(), more.begin(), more.end());
  }
  return problems;
}

std::vector<std::string> LevelChecker::CheckScene(const std::string& name, bool isLevel, const Options& options) {
  std::vector<std::string> problems;
  const std::string path = SceneManager::ScenePath(name);
  std::string text;
  std::string error;
  if (!FileSystem::ReadText(path, text, error)) {
    problems.push_back(error);
    return problems;
  }
  // A warning while building is a problem too: the scene must load clean. The previous sink
  // still sees every line.
  std::vector<std::string> warnings;
  // Declared before the call because the lambda captures it by reference; it receives the old sink
  // only when SetSink returns.
  Log::Sink previous;
  previous = Log::SetSink([&warnings, &previous](LogLevel level, const std::string& line) {
    if (level >= LogLevel::Warning) warnings.push_back(line);
    if (previous) previous(level, line);
  });
  auto build = SceneBuilder::BuildScene(text, path);
  // The temporary sink refers to locals of this function, so it must be gone before they are.
  Log::SetSink(previous);
  problems.insert(problems.end(), build->errors.begin(), build->errors.end());
  for (const std::string& w : warnings) {
    // A build error that was also logged with the same text is reported once, as an error.
    if (std::find(build->errors.begin(), build->errors.end(), w) == build->errors.end())
      problems.push_back(path + ": warning while loading: " + w);
  }
  int heroes = 0;
  int finishes = 0;
  for (auto& root : build->roots) CheckObject(*root, path, problems, heroes, finishes);
  // A failed build may lack objects, so counting heroes or measuring reach on it would only add
  // misleading follow-on problems.
  if (isLevel && options.requireGameplay && build->ok()) {
    if (heroes != 1) {
      problems.push_back(path + ": a level needs exactly one hero (tag \"Player\"), found " + std::to_string(heroes));
    }
    if (finishes < 1) problems.push_back(path + ": a level needs a finish (tag \"Finish\")");
    if (options.checkReach) {
      for (const std::string& p : LevelReach(build->roots).Problems()) problems.push_back(path + ": " + p);
    }
  }
  return problems;
}

// The counters add up over the recursion and over calls, so the caller zeroes them once and then
// passes in every root.
void LevelChecker::CheckObject(const GameObject& obj, const std::string& file, std::vector<std::string>& problems,
                               int& heroes, int& finishes) {
  if (!Tags::IsKnown(obj.tag())) {
    problems.push_back(file + ": object '" + obj.path() + "', field 'tag': \"" + obj.tag() + "\" is not a game tag");
  }
  // A race's rival carries the hero's tag too; it is not a second hero.
  if (obj.tag() == Const::TAG_PLAYER && !obj.GetComponent<AICtrl>()) ++heroes;
  if (obj.tag() == Const::TAG_FINISH) ++finishes;
  for (size_t i = 0; i < obj.childCount(); ++i) CheckObject(*obj.GetChild(i), file, problems, heroes, finishes);
}
