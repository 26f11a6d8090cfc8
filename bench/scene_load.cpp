// Loading a scene file of 1,000 objects (parse, build, resolve, go live).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Engine.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"

namespace {

// Times LoadSceneFromText on text built beforehand in memory, so neither writing the JSON nor
// reading a disk counts. MakeScene gives each object one BenchMarker, whose fields are bound to
// names in DeclareFields. Those names must stay equal to the keys MakeScene writes, and its type
// string to the registered class.
class BenchMarker : public Component {
  COMPONENT(BenchMarker)
 public:
  int value = 0;
  float speed = 0.0f;
  Vector2 size{1, 1};
  Handle<GameObject> link;
  void DeclareFields(FieldVisitor& v) override {
    v.Field("value", value);
    v.Field("speed", speed);
    v.Field("size", size);
    v.Field("link", link);
  }
};
REGISTER_COMPONENT(BenchMarker);

std::string MakeScene(int objects) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < objects; ++i) {
    // From the second object on, link names the one before it (o5 points to /o4), which gives the
    // loader 999 references to resolve.
    nlohmann::json o{{"name", "o" + std::to_string(i)},
                     {"position", {i * 0.5, (i % 7) * 0.25}},
                     {"components",
                      {{{"type", "BenchMarker"},
                        {"value", i},
                        {"speed", 1.5},
                        {"size", {2, 1}},
                        {"link", i > 0 ? "/o" + std::to_string(i - 1) : ""}}}}};
    list.push_back(std::move(o));
  }
  return nlohmann::json{{"objects", list}}.dump(1);
}

void BM_LoadScene1000Objects(benchmark::State& state) {
  Engine engine;
  const std::string text = MakeScene(1000);
  for (auto _ : state) {
    bool ok = engine.scenes().LoadSceneFromText("bench", text, "bench.json");
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
