/*
 * Keeps one shared controller per name in a process-wide map. Get answers from the map or reads
 * the file and passes its text to Load, which parses it and stores the result.
 */
#include "anim/AnimatorLibrary.h"

#include <map>

#include "anim/AnimatorController.h"
#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/SceneManager.h"

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorLibrary::Load(const std::string& name, const std::string& text,
                                                                const std::string& source) {
  std::vector<std::string> errors;
  auto c = AnimatorController::Parse(text, name, source, errors);
  for (const auto& e : errors) Log::Warning(e);
  // Replaces any earlier entry, and stores null for unusable text too, so Get does not parse that
  // file again.
  Cache()[name] = c;
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::Get(const std::string& name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  const std::string path = FileSystem::Join(FileSystem::Join(SceneManager::assetsDir(), "animators"), name + ".json");
  std::string text;
  std::string error;
  if (!FileSystem::ReadText(path, text, error)) {
    Log::Warning("animator controller '" + name + "': " + error);
    cache[name] = nullptr;  // logged once
    return nullptr;
  }
  return Load(name, text, path);
}

// Controllers still held elsewhere live on through their shared_ptr; the next Get reads the file
// again.
void AnimatorLibrary::Clear() { Cache().clear(); }
