// One committed SetInt on the settings store, timed per call: new keys and overwrites of one
// key, for each durability level. Besides Google Benchmark's mean per iteration, every call is
// timed on its own and the median and 99th percentile are reported (counters median_us, p99_us).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir() { return fs::temp_directory_path() / ("stickrun-bench-store-" + std::to_string(::getpid())); }

void Report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

template <bool kOverwrite>
void BM_SetInt(benchmark::State& state) {
  const auto durability = static_cast<StoreDurability>(state.range(0));
  const fs::path dir = BenchDir();
  fs::remove_all(dir);
  SettingsStore store;
  if (!store.Open(dir.string(), durability)) {
    state.SkipWithError("cannot open the store");
    return;
  }
  std::vector<double> micros;
  micros.reserve(1 << 16);
  int i = 0;
  for (auto _ : state) {
    const std::string key = kOverwrite ? std::string("total-coin") : "key-" + std::to_string(i);
    const auto start = std::chrono::steady_clock::now();
    store.SetInt(key, i);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  Report(state, micros);
  store.Close();
  fs::remove_all(dir);
}

void Args(benchmark::internal::Benchmark* b) {
  b->ArgName("power_loss_safe")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
}

}  // namespace

BENCHMARK(BM_SetInt<false>)->Name("SetInt/new_key")->Apply(Args);
BENCHMARK(BM_SetInt<true>)->Name("SetInt/overwrite")->Apply(Args);
