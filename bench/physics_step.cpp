// Physics step cost on level-sized scenes. Each iteration is one engine frame holding exactly one
// physics step (0.02 s) unless stated otherwise.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody2D.h"

namespace {
GameObject* StaticBox(const std::string& name, Vector2 at, Vector2 size, bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition({at.x, at.y, 0});
  auto* box = g->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return g;
}

Rigidbody2D* DynamicBox(const std::string& name, Vector2 at, Vector2 size) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition({at.x, at.y, 0});
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetFreezeRotation(true);
  g->AddComponent<BoxCollider2D>()->SetSize(size);
  return rb;
}

// 200 static ground and wall pieces, 50 triggers (coins, traps), 20 runners kept moving.
struct Platformer {
  Engine engine;
  std::vector<Rigidbody2D*> runners;

  Platformer() {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>(i) * 2.0f;
      const float y = (i % 7 == 0) ? 1.5f : 0.0f;  // a step now and then
      StaticBox("Ground" + std::to_string(i), {x, y}, {2.0f, 1.0f});
    }
    for (int i = 0; i < 50; ++i)
      StaticBox("Coin" + std::to_string(i), {static_cast<float>(i) * 8.0f + 1.0f, 1.5f}, {0.5f, 0.5f}, true);
    for (int i = 0; i < 20; ++i)
      runners.push_back(DynamicBox("Runner" + std::to_string(i), {static_cast<float>(i) * 20.0f, 2.0f}, {0.6f, 1.6f}));
    for (int i = 0; i < 50; ++i) Frame(i);
  }
  void Frame(int n) {
    // Like heroes and enemies: each runs one way then the other.
    const float speed = (n / 100) % 2 == 0 ? 4.0f : -4.0f;
    for (Rigidbody2D* rb : runners) rb->SetVelocity({speed, rb->velocity().y});
    engine.Frame(0.02);
  }
};

void BM_PlatformerStep(benchmark::State& state) {
  Platformer scene;
  int n = 0;
  for (auto _ : state) scene.Frame(n++);
  state.SetLabel("200 static, 50 triggers, 20 moving bodies");
}
BENCHMARK(BM_PlatformerStep)->Unit(benchmark::kMicrosecond);

// The same scene with the queries a hero and an enemy make each step (feet, stand, ahead, ceiling).
void BM_PlatformerStepWithQueries(benchmark::State& state) {
  Platformer scene;
  int n = 0;
  for (auto _ : state) {
    for (Rigidbody2D* rb : scene.runners) {
      const Vector2 p = rb->position();
      benchmark::DoNotOptimize(Physics2D::OverlapCircle(p + Vector2{0, -0.8f}, 0.1f, (1 << 8) | (1 << 10)));
      benchmark::DoNotOptimize(Physics2D::OverlapCircle(p + Vector2{0, -0.9f}, 0.1f, 1 << 8));
      benchmark::DoNotOptimize(Physics2D::OverlapPoint(p + Vector2{0.5f, 0}, 1 << 10));
      benchmark::DoNotOptimize(Physics2D::Raycast(p + Vector2{0, 1.3f}, Vector2::up()));
    }
    scene.Frame(n++);
  }
  state.SetLabel("plus 4 queries x 20 bodies per step");
}
BENCHMARK(BM_PlatformerStepWithQueries)->Unit(benchmark::kMicrosecond);

// 1,000 boxes resting side by side on the ground. `awake` wakes them all every step (the worst
// case: something disturbed all of them); otherwise they have gone to sleep.
void RestingBoxes(benchmark::State& state, bool awake) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  StaticBox("Ground", {0, -0.5f}, {1200.0f, 1.0f});
  std::vector<Rigidbody2D*> boxes;
  for (int i = 0; i < 1000; ++i) {
    boxes.push_back(DynamicBox("Box" + std::to_string(i), {static_cast<float>(i) * 1.1f - 550.0f, 0.5f}, {1.0f, 1.0f}));
  }
  for (int i = 0; i < 120; ++i) engine.Frame(0.02);
  for (auto _ : state) {
    if (awake) {
      for (Rigidbody2D* rb : boxes) rb->WakeUp();
    }
    engine.Frame(0.02);
  }
  state.SetLabel(awake ? "all awake" : "asleep after settling");
}
void BM_RestingBoxes1000(benchmark::State& state) { RestingBoxes(state, false); }
void BM_RestingBoxes1000Awake(benchmark::State& state) { RestingBoxes(state, true); }
BENCHMARK(BM_RestingBoxes1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingBoxes1000Awake)->Unit(benchmark::kMicrosecond);

// About 300 bodies tumbling in a bin, frames of 1/60 s (0 or 1 physics step each, 50 per second).
void BM_Frame300Bodies(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  StaticBox("Floor", {0, -1}, {40, 1});
  StaticBox("Left", {-20, 10}, {1, 22});
  StaticBox("Right", {20, 10}, {1, 22});
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("Piece" + std::to_string(i));
    g->transform().SetPosition({-15.0f + static_cast<float>(i % 30), 2.0f + static_cast<float>(i / 30) * 1.2f, 0});
    g->AddComponent<Rigidbody2D>();
    if (i % 2 == 0) {
      g->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    } else {
      g->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    }
  }
  int n = 0;
  for (auto _ : state) {
    // Shake the bin every two seconds so that the pile never sleeps.
    if (++n % 120 == 0) {
      Physics2D::SetGravity(Physics2D::gravity().x > 0 ? Vector2{-3, -9.81f} : Vector2{3, -9.81f});
    }
    engine.Frame(1.0 / 60.0);
  }
  state.SetLabel("300 bodies, shaken");
}
BENCHMARK(BM_Frame300Bodies)->Unit(benchmark::kMicrosecond);
}  // namespace
