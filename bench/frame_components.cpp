// One headless frame with 10,000 active components updating.
#include <benchmark/benchmark.h>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"

namespace {

// Ten Spinners on each of 1,000 objects give the 10,000 components. Each Update is one multiply
// and one add, so the engine's own walk over the components weighs heavily in the time.
class Spinner : public Component {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 90.0f * Time::deltaTime(); }
};

void BM_Frame10kComponents(benchmark::State& state) {
  Engine engine;
  engine.scenes().ResetActive("bench");
  const int objects = 1000;
  for (int i = 0; i < objects; ++i) {
    GameObject* g = GameObject::Create("o" + std::to_string(i));
    for (int c = 0; c < 10; ++c) g->AddComponent<Spinner>();
  }
  // Whatever the first frame does only once stays outside the timed loop.
  engine.Frame(1.0 / 60.0);
  for (auto _ : state) {
    engine.Frame(1.0 / 60.0);
  }
  state.counters["components"] = static_cast<double>(engine.componentCount());
}
BENCHMARK(BM_Frame10kComponents)->Unit(benchmark::kMillisecond);

}  // namespace
