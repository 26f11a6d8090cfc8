// The looks: loading the pet skeleton, and dressing a hero in a composed look (a new skin of
// a body part and a weapon part, slots reset) as the collection screens do.
#include <benchmark/benchmark.h>

#include <string>

#include "anim/Skeleton.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "collection/SkeletonSkinTarget.h"
#include "collection/Utils.h"

namespace {
std::string SkeletonPath(const char* file) { return std::string(STICKRUN_SOURCE_DIR) + "/assets/skeletons/" + file; }

void BM_LoadPets(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    auto data = SkeletonJson::ReadFile(SkeletonPath("pet.json"), &error);
    if (!data) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LoadPets)->Unit(benchmark::kMillisecond);

void BM_ComposeHeroLook(benchmark::State& state) {
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadFile(SkeletonPath("hero.json"), &error);
  if (!data) {
    state.SkipWithError(error.c_str());
    return;
  }
  Skeleton skeleton(data);
  SkeletonSkinTarget target(skeleton);
  int hero = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utils::OnInitSkin(target, hero, hero % 13));
    hero = (hero + 1) % 54;
  }
}
BENCHMARK(BM_ComposeHeroLook)->Unit(benchmark::kMicrosecond);
}  // namespace
