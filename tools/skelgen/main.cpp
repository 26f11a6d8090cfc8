// skelgen: writes the hero's skeleton file (bones, look, skins and every animation) from
// the readable pose lists in HeroLook.cpp and HeroAnimations.cpp.
//
//   skelgen [out.json]     (default: <source>/assets/skeletons/hero.json)
#include <cstdio>
#include <string>

#include "HeroAnimations.h"
#include "HeroLook.h"
#include "JsonText.h"
#include "anim/SkeletonJson.h"
#include "core/FileSystem.h"

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : std::string(STICKRUN_SOURCE_DIR) + "/assets/skeletons/hero.json";
  nlohmann::ordered_json file;
  file["skeleton"] = {{"name", "hero"}, {"format", 1}, {"generator", "tools/skelgen"}};
  if (!HeroLook::Write(file)) return 1;
  nlohmann::ordered_json animations = nlohmann::ordered_json::object();
  for (const AnimBuilder& a : HeroAnimations::All()) animations[a.name()] = a.ToJson();
  file["animations"] = animations;
  std::string text = JsonText::Write(file);

  // What is written must load.
  std::string error;
  if (!SkeletonJson::ReadString(text, out, &error)) {
    std::fprintf(stderr, "skelgen: generated data does not load: %s\n", error.c_str());
    return 1;
  }
  if (!FileSystem::WriteTextAtomic(out, text, error)) {
    std::fprintf(stderr, "skelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("skelgen: wrote %s (%zu animations, %zu bytes)\n", out.c_str(), animations.size(), text.size());
  return 0;
}
