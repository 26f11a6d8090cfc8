// Headless frames at 1280×720 through the render system: time per frame.
//   BM_ShapesAndParticles: 500 shape renderers (rectangles, rounded rectangles, circles,
//     polygons, lines, with outlines) and 200 live particles.
//   BM_LevelScreen: the sandbox scene (a level screen of the starter art with its three
//     particle effects and the hero) plus a second hero, 100 particles and an in-game
//     overlay (panels, text, buttons).
//   BM_LevelOfSprites: a crowded frame of 300 sprites from the starter library, 100
//     particles and a few lines of overlay text.
//   BM_FishEyeTransitionFrame: 100 shapes under the fish-eye transition with colour separation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "anim/SkeletonAnimation.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "render/Camera.h"
#include "render/HeadlessRenderer.h"
#include "render/ParticleSystem.h"
#include "render/RenderSystem.h"
#include "render/ShapeRenderer.h"
#include "render/SortingLayers.h"
#include "render/SpriteLibrary.h"
#include "render/SpriteRenderer.h"

namespace {
// Builds a picture in code or from a scene file, runs the engine for at least one frame, then
// times RenderFrame alone, so simulation stays out of the measurement. Most benchmarks here start
// from Fixture, an engine with a render system and a camera; the level screen makes its own engine
// and loads a scene into it. Positions, sizes and colours of the code-built scenes come from Hash,
// which depends only on its arguments, so every run draws the same layout. Counters are read after
// the loop.
struct Fixture {
  Engine engine;
  // Borrowed: the engine took the unique_ptr, so this pointer is good only as long as the
  // fixture's engine.
  RenderSystem* rs = nullptr;

  Fixture() {
    engine.scenes().ResetActive("bench");
    rs = engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(1280, 720)));
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5);
  }
};

// Repeatable scatter without a random generator: the same index and salt give the same value, and
// a different salt gives a separate series for the same object. The arithmetic is unsigned, so it
// wraps instead of overflowing. The low 16 bits divided by 65535 give 0 to 1, both ends included.
float Hash(int i, int salt) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFF) / 65535.0f;
}

void AddParticles(int count) {
  GameObject* go = GameObject::Create("Particles");
  auto* ps = go->AddComponent<ParticleSystem>();
  // Stopped while the settings change, so that Play starts with all of them in place.
  ps->Stop(true);
  ParticleSettings& s = ps->settings();
  // Burst and cap are the same number, so one burst can fill the system and the cap leaves no room
  // beyond it.
  s.burstCount = count;
  s.maxParticles = count;
  s.lifetime = {1000, 1000};  // alive for the whole run
  s.speed = {0.0f, 0.5f};
  s.emitterRadius = 6.0f;
  s.startSize = {0.1f, 0.3f};
  s.sizeOverLife = {1};
  s.colorOverLife = {Color{1, 0.9f, 0.4f, 0.9f}};
  s.seed = 3;
  ps->Play();
}

// Coordinates are in a 1920×1080 canvas, whatever the output size. Text is centred on its panel by
// hand: 40 + 360 / 2 = 220 and 960 + 90 / 2 = 1005, so moving a panel means moving its text too.
void InGameOverlay(Renderer& r) {
  r.SetView(View::Canvas(r.outputSize(), {1920, 1080}));
  r.FillRoundedRect({40, 960, 360, 90}, 24, Color{0, 0, 0, 0.4f});
  r.DrawText("Level 12", {220, 1005}, 56, Color::white(), TextAlign::Center, true);
  r.FillRoundedRect({1500, 960, 360, 90}, 24, Color{0, 0, 0, 0.4f});
  r.DrawText("1234", {1800, 1005}, 56, Color{1, 0.85f, 0.2f, 1}, TextAlign::Right, true);
  // Centres at x = 180 and 400: with a radius of 90 that leaves 40 between the two circles.
  for (int b = 0; b < 2; ++b) {
    r.FillCircle({180.0f + 220.0f * static_cast<float>(b), 140}, 90, Color{1, 1, 1, 0.35f});
    r.StrokeCircle({180.0f + 220.0f * static_cast<float>(b), 140}, 90, 6, Color{1, 1, 1, 0.8f});
  }
  r.FillCircle({1740, 140}, 110, Color{1, 1, 1, 0.35f});
  r.DrawText("JUMP", {1740, 140}, 40, Color::white(), TextAlign::Center, true);
}

void BM_ShapesAndParticles(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("Shape");
    // Hash is scaled to x from -8.5 to 8.5 and y from -4.8 to 4.8.
    go->transform().SetPosition({-8.5f + 17.0f * Hash(i, 1), -4.8f + 9.6f * Hash(i, 2), 0});
    go->transform().SetLocalEulerAngles({0, 0, 360.0f * Hash(i, 3)});
    auto* s = go->AddComponent<ShapeRenderer>();
    // The cast relies on the kinds having the values 0 to 5. The setters below run for every kind,
    // so the loop needs no branch per shape.
    s->SetShape(static_cast<ShapeRendererKind>(i % 6));
    s->SetSize({0.3f + Hash(i, 4), 0.3f + Hash(i, 5)});
    s->SetRadius(0.15f + 0.4f * Hash(i, 6));
    // The fourth point is a dent, which makes the polygon concave.
    s->SetPoints({{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.5f, 0.2f}, {0.0f, 0.0f}, {-0.3f, 0.4f}});
    s->SetLineWidth(0.08f);
    s->SetFillColor({Hash(i, 7), Hash(i, 8), Hash(i, 9), 1});
    s->SetOutlineColor(Color::FromRGBA(0x2B2A33FF));
    s->SetOutlineWidth(0.04f);
    // 6 kinds and 7 orders share no factor, so each kind appears in each order and the pairs
    // repeat only after 42 shapes.
    s->SetOrderInLayer(i % 7);
  }
  AddParticles(200);
  f.engine.Frame(1.0 / 60.0);
  for (auto _ : state) f.rs->RenderFrame();
  state.counters["drawn"] = static_cast<double>(f.rs->lastDrawnCount());
  state.counters["triangles"] = static_cast<double>(f.rs->renderer()->stats().triangles);
}
BENCHMARK(BM_ShapesAndParticles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LevelOfSprites(benchmark::State& state) {
  // The assets folder and the sprite library are process-wide and outlive a benchmark, so both are
  // set up before any sprite is named.
  SceneManager::SetAssetsDir(std::string(STICKRUN_SOURCE_DIR) + "/assets");
  SpriteLibrary::Instance().Clear();
  Fixture f;
  const char* names[] = {"block_grass", "block_dirt", "wall_stone", "crate_wood", "coin",  "spikes",
                         "saw",         "block_iron", "ladder",     "bush",       "cloud", "tree"};
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform().SetPosition({-8.5f + 17.0f * Hash(i, 1), -4.5f + 9.0f * Hash(i, 2), 0});
    auto* s = go->AddComponent<SpriteRenderer>();
    // 300 sprites over 12 names: 25 of each.
    s->SetSprite(names[i % 12]);
  }
  AddParticles(100);
  f.rs->AddOverlay(InGameOverlay);
  f.engine.Frame(1.0 / 60.0);
  for (auto _ : state) f.rs->RenderFrame();
  state.counters["drawn"] = static_cast<double>(f.rs->lastDrawnCount());
  state.counters["triangles"] = static_cast<double>(f.rs->renderer()->stats().triangles);
}
BENCHMARK(BM_LevelOfSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LevelScreen(benchmark::State& state) {
  SceneManager::SetAssetsDir(std::string(STICKRUN_SOURCE_DIR) + "/assets");
  SpriteLibrary::Instance().Clear();
  Engine engine;
  auto* rs = engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(1280, 720)));
  if (!engine.scenes().LoadSceneNow("sandbox_render")) {
    state.SkipWithError("sandbox_render scene missing");
    return;
  }
  AddParticles(100);
  rs->AddOverlay(InGameOverlay);
  GameObject* rival = GameObject::Create("Rival");
  rival->transform().SetPosition({3, -2, 0});
  rival->AddComponent<SkeletonAnimation>()->SetSkeletonDataAsset("hero");
  // The sort key is set before Draw so that a skeleton takes its place by layer and order among
  // the rest of the world. Skeletons that are inactive or not meant for the world are passed over.
  rs->AddWorldSource([](Renderer& r, const Camera&) {
    for (SkeletonAnimation* s : SkeletonAnimation::Live()) {
      if (!s->drawsInWorld() || !s->isActiveAndEnabled()) continue;
      r.SetSortKey(SortingLayers::IndexOf(s->sortingLayer()), s->sortingOrder(), 0.0f);
      s->Draw(r);
    }
  });
  // Half a second of simulated time (30 / 60), so that animation and particles are under way. The
  // loop then draws without advancing the engine.
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60.0);
  for (auto _ : state) rs->RenderFrame();
  state.counters["drawn"] = static_cast<double>(rs->lastDrawnCount());
  state.counters["triangles"] = static_cast<double>(rs->renderer()->stats().triangles);
}
BENCHMARK(BM_LevelScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FishEyeTransitionFrame(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("Shape");
    go->transform().SetPosition({-8.5f + 17.0f * Hash(i, 1), -4.8f + 9.6f * Hash(i, 2), 0});
    // The salts match those of BM_ShapesAndParticles, so these shapes have the places and colours
    // of its first 100; the rest stays at the defaults.
    go->AddComponent<ShapeRenderer>()->SetFillColor({Hash(i, 7), Hash(i, 8), Hash(i, 9), 1});
  }
  // Set part way by hand, before the frame that precedes timing.
  f.rs->transition().SetProgress(0.15f);
  f.engine.Frame(1.0 / 60.0);
  for (auto _ : state) f.rs->RenderFrame();
}
BENCHMARK(BM_FishEyeTransitionFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
