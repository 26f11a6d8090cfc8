// The hero skeleton: loading its data, and one frame of animation (advance, pose, world
// transforms) and drawing through a painter that only counts.
#include <benchmark/benchmark.h>

#include <string>

#include "anim/AnimationState.h"
#include "anim/Skeleton.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "render/Painter.h"

namespace {
// Reads the hero from its JSON file, then times heroes in the order a frame needs: the
// AnimationState advances, applies its pose to the Skeleton, and the world transforms are updated
// from that pose before anything is drawn. The data is read once and shared by all heroes, while
// each has a Skeleton and an AnimationState of its own.
std::string HeroPath() { return std::string(STICKRUN_SOURCE_DIR) + "/assets/skeletons/hero.json"; }

class CountingPainter : public Painter {
 public:
  size_t points = 0;
  void FillPolygon(std::span<const Vector2> p, Color) override { points += p.size(); }
  void StrokePolyline(std::span<const Vector2> p, float, Color, bool) override { points += p.size(); }
  void FillCircle(Vector2, float, Color) override { ++points; }
  void FillTriangles(std::span<const Vector2> p, std::span<const Color>) override { points += p.size(); }
};

void BM_LoadHero(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    // Reading the file, parsing it and freeing the result at the end of the pass are all timed.
    auto data = SkeletonJson::ReadFile(HeroPath(), &error);
    if (!data) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LoadHero)->Unit(benchmark::kMillisecond);

// One hero per iteration step; the argument is the number of heroes (a level has one, a
// menu a few).
void BM_HeroFrame(benchmark::State& state, bool draw) {
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadFile(HeroPath(), &error);
  if (!data) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  std::vector<std::unique_ptr<AnimationState>> states;
  const char* names[] = {"Run", "Idle1", "Jump3", "Attack1", "Monkey_climb"};
  for (int i = 0; i < count; ++i) {
    skeletons.push_back(std::make_unique<Skeleton>(data));
    states.push_back(std::make_unique<AnimationState>(data));
    // With 20 heroes each of the five animations plays on four of them; with one hero only Run is
    // measured.
    states.back()->SetAnimation(0, names[i % 5], true);
  }
  CountingPainter painter;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      states[i]->Update(1.0f / 60.0f);
      states[i]->Apply(*skeletons[i]);
      skeletons[i]->UpdateWorldTransform();
      if (draw) skeletons[i]->Draw(painter);
    }
  }
  // Using the total keeps the compiler from dropping the counting as dead work.
  benchmark::DoNotOptimize(painter.points);
  // An item is one hero for one frame, so the rates for 1 and 20 heroes can be compared directly.
  state.SetItemsProcessed(state.iterations() * count);
}
// The two captures differ only in draw, so the gap between their times is the cost of drawing.
BENCHMARK_CAPTURE(BM_HeroFrame, pose, false)->Arg(1)->Arg(20);
BENCHMARK_CAPTURE(BM_HeroFrame, pose_and_draw, true)->Arg(1)->Arg(20);
}  // namespace
