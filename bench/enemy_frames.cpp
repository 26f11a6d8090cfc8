// Headless frames (simulation only: no renderer) of the boss arena test scene and of a level with
// 20 enemies of every kind and the hero, with the program's standard systems.
#include <benchmark/benchmark.h>

#include <string>

#include "app/EngineSetup.h"
#include "core/Engine.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/Time.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string Placed(const std::string& prefab, float x, float y) {
  return R"({"prefab": ")" + prefab + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]}";
}

// Ground 64 long with 20 enemies along it: 6 spiders, 4 cows, 3 piglins, 3 egg-dropping bats,
// 2 hanging bats, a butterfly flock and a fish; the hero at the start.
std::string TwentyEnemies() {
  std::string objects = R"({"name": "Start", "position": [0, 0.2]},)";
  objects += R"({"prefab": "Hero", "position": [0, 0.2], "override": {"": {"StickmanCtrl": {"_openDoor": "/Start"}}}},)";
  objects += Placed("Ground32x2", 14, 0) + "," + Placed("Ground32x2", 46, 0) + "," + Placed("KillZone", 30, -9);
  float x = 4.0f;
  auto add = [&](const std::string& prefab, int n, float y) {
    for (int i = 0; i < n; ++i, x += 2.8f) objects += "," + Placed(prefab, x, y);
  };
  add("Spider", 6, 0);
  add("Cow", 4, 0);
  add("Piglin", 3, 0);
  add("BatFlyer", 3, 4.5f);
  add("BatHanging", 2, 3.5f);
  add("Butterflies", 1, 0);
  add("Fish", 1, 3);
  return R"({"objects": [)" + objects + "]}";
}

class Game {
 public:
  Game() : _oldAssets(SceneManager::assetsDir()) {
    SceneManager::SetAssetsDir(std::string(STICKRUN_SOURCE_DIR) + "/assets");
    Random::InitState(1);
    Time::SetTimeScale(1.0f);
    EngineSetup::AddStandardSystems(engine, EngineSetup::Settings{true});
  }
  ~Game() { SceneManager::SetAssetsDir(_oldAssets); }
  Engine engine;

 private:
  std::string _oldAssets;
};

void Run(benchmark::State& state, Game& game) {
  for (int i = 0; i < 120; ++i) game.engine.Frame(kFrame);  // the first frames load and settle
  for (auto _ : state) game.engine.Frame(kFrame);
  state.counters["components"] = static_cast<double>(game.engine.componentCount());
}

void BM_BossArenaFrame(benchmark::State& state) {
  Game game;
  if (!game.engine.scenes().LoadSceneNow("boss_fixture")) {
    state.SkipWithError("boss_fixture did not load");
    return;
  }
  Run(state, game);
}
BENCHMARK(BM_BossArenaFrame)->Unit(benchmark::kMicrosecond);

void BM_TwentyEnemiesFrame(benchmark::State& state) {
  Game game;
  if (!game.engine.scenes().LoadSceneFromText("enemies", TwentyEnemies(), "enemies.json")) {
    state.SkipWithError("the enemy level did not load");
    return;
  }
  Run(state, game);
}
BENCHMARK(BM_TwentyEnemiesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
