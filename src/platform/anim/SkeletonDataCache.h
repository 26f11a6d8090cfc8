#pragma once
#include <memory>
#include <string>
#include <string_view>

class SkeletonData;

// Loads skeleton data files once per process and shares them.
//
// An asset name is either a bare name ("hero": <assets>/skeletons/hero.json) or a path ending
// in ".json", relative to the assets folder (SceneManager::assetsDir()) unless absolute.
class SkeletonDataCache {
 public:
  // Null when the file is missing or bad; the error is logged once per asset.
  static std::shared_ptr<const SkeletonData> Load(std::string_view asset);
  static std::string ResolvePath(std::string_view asset);
  // Drops every cached entry (tests; live skeletons keep their data).
  static void Clear();
};
