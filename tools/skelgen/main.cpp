// skelgen: writes the skeleton files from the readable lists in this folder: the hero
// (bones, look, skins and every animation: HeroLook.cpp, HeroParts.cpp, HeroRoster.cpp,
// HeroAnimations.cpp), the pets (PetSkeleton.cpp) and the enemies and the boss, one file each
// (EnemySkeletons.cpp).
//
//   skelgen [out-dir]     (default: <source>/assets/skeletons; writes hero.json, pet.json and the enemies)
#include <cstdio>
#include <string>

#include "EnemySkeletons.h"
#include "HeroAnimations.h"
#include "HeroLook.h"
#include "JsonText.h"
#include "PetSkeleton.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "core/FileSystem.h"

namespace {
// Checks that the text loads, then writes it.
bool Save(const nlohmann::ordered_json& file, const std::string& path) {
  std::string text = JsonText::Write(file);
  std::string error;
  auto data = SkeletonJson::ReadString(text, path, &error);
  if (!data) {
    std::fprintf(stderr, "skelgen: generated data does not load: %s\n", error.c_str());
    return false;
  }
  if (!FileSystem::WriteTextAtomic(path, text, error)) {
    std::fprintf(stderr, "skelgen: %s\n", error.c_str());
    return false;
  }
  std::printf("skelgen: wrote %s (%zu skins, %zu animations, %zu bytes)\n", path.c_str(), data->skins().size(),
              data->animations().size(), text.size());
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : std::string(STICKRUN_SOURCE_DIR) + "/assets/skeletons";

  nlohmann::ordered_json hero;
  hero["skeleton"] = {{"name", "hero"}, {"format", 1}, {"generator", "tools/skelgen"}};
  if (!HeroLook::Write(hero)) return 1;
  nlohmann::ordered_json animations = nlohmann::ordered_json::object();
  for (const AnimBuilder& a : HeroAnimations::All()) animations[a.name()] = a.ToJson();
  hero["animations"] = animations;

  nlohmann::ordered_json pet;
  pet["skeleton"] = {{"name", "pet"}, {"format", 1}, {"generator", "tools/skelgen"}};
  PetSkeleton::Write(pet);

  if (!Save(hero, dir + "/hero.json")) return 1;
  if (!Save(pet, dir + "/pet.json")) return 1;
  for (const RigBuilder& enemy : EnemySkeletons::All()) {
    if (!Save(enemy.ToJson(), dir + "/" + enemy.name() + ".json")) return 1;
  }
  return 0;
}
