/*
 * Turns asset names into file paths and keeps one shared result per path, so later loads of the
 * same path skip the disk.
 */
#include "anim/SkeletonDataCache.h"

#include <map>

#include "core/Log.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

std::string AssetsRoot() { return SceneManager::assetsDir(); }

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

std::string SkeletonDataCache::ResolvePath(std::string_view asset) {
  std::string a(asset);
  // "hero" becomes <assets>/skeletons/hero.json, while "ui/hero.json" becomes
  // <assets>/ui/hero.json.
  if (!EndsWith(a, ".json")) return AssetsRoot() + "/skeletons/" + a + ".json";
  if (!a.empty() && a[0] == '/') return a;
  return AssetsRoot() + "/" + a;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view asset) {
  auto& cache = Cache();
  // The key is the resolved path, so "hero" and "skeletons/hero.json" share one entry.
  std::string path = ResolvePath(asset);
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadFile(path, &error);
  if (!data) Log::Once(std::string("anim:load:") + path, LogLevel::Warning, error);
  // A failure is cached too, so a bad file is read and reported once.
  cache.emplace(path, data);
  return data;
}

// Remembered failures go too, so the next Load of such a path tries the file again.
void SkeletonDataCache::Clear() { Cache().clear(); }
