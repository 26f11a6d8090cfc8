// The in-game and shop UI: drawing it, hit-testing held touches, ticking panel animators.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "anim/Animator.h"
#include "app/PresentationBridge.h"
#include "anim/AnimatorLibrary.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "render/Camera.h"
#include "render/HeadlessRenderer.h"
#include "render/Painter.h"
#include "render/RenderSystem.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/UIContext.h"
#include "ui/UIEventSystem.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

namespace {

// Counts what it is given, so the UI's own work is what is measured.
class CountingPainter final : public Painter {
 public:
  size_t points = 0;
  void FillPolygon(std::span<const Vector2> p, Color) override { points += p.size(); }
  void StrokePolyline(std::span<const Vector2> p, float, Color, bool) override { points += p.size(); }
  void FillCircle(Vector2, float, Color) override { ++points; }
  void FillTriangles(std::span<const Vector2> p, std::span<const Color>) override { points += p.size(); }
};

// Equal anchors pin the box to one point of the parent, with pos as the offset and size as the
// full size. Anchors that differ stretch it with the parent, and size is then added to that span.
// Each box has a UIImage, which is why callers use GetComponent<UIImage>() without a check.
GameObject* Box(GameObject* parent, const std::string& name, Vector2 amin, Vector2 amax, Vector2 pos, Vector2 size) {
  GameObject* g = GameObject::Create(name, parent);
  auto* r = g->AddComponent<UIRect>();
  r->SetAnchors(amin, amax);
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(size);
  auto* img = g->AddComponent<UIImage>();
  img->SetShape(ImageShape::RoundedRectangle);
  img->SetOutline(4, Color::black());
  return g;
}

// Anchored from corner to corner with no extra size, so the text area follows its parent's size.
GameObject* Label(GameObject* parent, const std::string& text) {
  GameObject* g = GameObject::Create("Text", parent);
  g->AddComponent<UIRect>()->SetAnchors({0, 0}, {1, 1});
  g->GetComponent<UIRect>()->SetSizeDelta({0, 0});
  auto* t = g->AddComponent<UIText>();
  t->SetText(text);
  t->SetOutline(2, Color::black());
  return g;
}

// The controls, the HUD, a curtain and a shop list of 20 rows: about 110 elements.
struct GameUi {
  Engine engine;
  // Borrowed from engine, which owns the system. Benchmarks feed it pointers directly through
  // ProcessPointer.
  UIEventSystem* events = nullptr;
  GameUi() {
    SceneManager::SetAssetsDir(STICKRUN_SOURCE_DIR "/assets");
    engine.scenes().ResetActive("bench");
    // Shared by the whole process, and the size on which the touch positions in BM_TwoHeldTouches
    // are based.
    UIContext::SetScreenSize({2400, 1080});
    events = engine.AddSystem(std::make_unique<UIEventSystem>(nullptr));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Box(canvas, "Left", {0, 0}, {0, 0}, {170, 170}, {220, 220})->AddComponent<Button>();
    Box(canvas, "Right", {0, 0}, {0, 0}, {420, 170}, {220, 220})->AddComponent<Button>();
    Box(canvas, "Jump", {1, 0}, {1, 0}, {-190, 190}, {260, 260})->AddComponent<Button>();
    // The sprite and bold tags bring rich text into the measurement.
    Label(Box(canvas, "Coins", {0, 1}, {0, 1}, {200, -60}, {320, 90}), "1250 <sprite=3>");
    Label(Box(canvas, "Level", {0.5f, 1}, {0.5f, 1}, {0, -60}, {300, 90}), "<b>Level 12</b>");
    GameObject* shop = Box(canvas, "Shop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 1000});
    shop->AddComponent<CanvasGroup>();
    for (int i = 0; i < 20; ++i) {
      // Rows are 48 apart and 44 high, which leaves 4 between them. The last is at -40 - 48 × 19 =
      // -952, still within the 1000-high panel.
      GameObject* row = Box(shop, "Row" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {0, -40.0f - 48.0f * i}, {1500, 44});
      Box(row, "Icon", {0, 0.5f}, {0, 0.5f}, {30, 0}, {40, 40})->GetComponent<UIImage>()->SetSprite("star");
      GameObject* buy = Box(row, "Buy", {1, 0.5f}, {1, 0.5f}, {-120, 0}, {220, 40});
      buy->AddComponent<Button>();
      Label(buy, std::to_string(100 * i) + " <sprite=3>");
    }
    auto* curtain = Box(canvas, "Curtain", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetComponent<UIImage>();
    curtain->SetFillMethod(FillMethod::Radial360);
    curtain->SetFillAmount(0.4f);
    // The curtain is stretched over the whole canvas and created last; as a raycast target it
    // could take the touches meant for the buttons.
    curtain->SetRaycastTarget(false);
  }
  // Clears static state that would otherwise carry over into the next benchmark. This body runs
  // before the engine member is destroyed.
  ~GameUi() {
    UIContext::Reset();
    AnimatorLibrary::Clear();
  }
};

void BM_DrawGameUi(benchmark::State& state) {
  GameUi ui;
  CountingPainter painter;
  for (auto _ : state) {
    // A static call that is given no canvas, and no engine frame runs here, so only the drawing
    // pass is timed.
    Canvas::DrawOverlays(painter);
  }
  benchmark::DoNotOptimize(painter.points);
}
BENCHMARK(BM_DrawGameUi)->Unit(benchmark::kMicrosecond);

// The same UI drawn by the headless renderer into a 1280×720 image, text included.
void BM_RenderGameUiHeadless(benchmark::State& state) {
  GameUi ui;
  auto* rs = ui.engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<HeadlessRenderer>(1280, 720)));
  // The bridge holds on to the render system by reference, so that system is added first; the
  // engine owns both.
  ui.engine.AddSystem(std::make_unique<PresentationBridge>(*rs));
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  // One untimed draw keeps first-use work, such as preparing text, out of the loop.
  rs->RenderFrame();
  for (auto _ : state) {
    rs->RenderFrame();
  }
  state.counters["triangles"] = static_cast<double>(rs->renderer()->stats().triangles);
}
BENCHMARK(BM_RenderGameUiHeadless)->Unit(benchmark::kMillisecond);

void BM_TwoHeldTouches(benchmark::State& state) {
  GameUi ui;
  // Touches count y from the top, anchors from the bottom. Left is centred 170 up, so 1080 - 170 =
  // 910. Jump is 190 in from the right and 190 up, so 2400 - 190 = 2210 and 1080 - 190 = 890.
  // Neither pointer is lifted, so both stay held throughout.
  ui.events->ProcessPointer({0, UIPointerPhase::Down, {170, 910}});
  ui.events->ProcessPointer({1, UIPointerPhase::Down, {2210, 890}});
  float wiggle = 0.0f;
  for (auto _ : state) {
    // Goes 1, -1, 1 and so on, so each Move differs from the one before yet stays well inside its
    // button.
    wiggle = wiggle > 0.0f ? -1.0f : 1.0f;
    ui.events->ProcessPointer({0, UIPointerPhase::Move, {170 + wiggle, 910}});
    ui.events->ProcessPointer({1, UIPointerPhase::Move, {2210, 890 + wiggle}});
  }
}
BENCHMARK(BM_TwoHeldTouches)->Unit(benchmark::kMicrosecond);

void BM_Tick20PanelAnimators(benchmark::State& state) {
  GameUi ui;
  std::vector<Animator*> animators;
  for (int i = 0; i < 20; ++i) {
    GameObject* g = GameObject::Create("Panel" + std::to_string(i));
    g->AddComponent<CanvasGroup>();
    auto* a = g->AddComponent<Animator>();
    // Even indices get panel_show_hide and odd ones pulse, a split that the trigger loop below
    // depends on.
    a->SetController(AnimatorLibrary::Get(i % 2 ? "pulse" : "panel_show_hide"));
    animators.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // Once per simulated second (60 ticks of 1/60 s) the show panels are triggered again. The step
    // of 2 reaches only even indices, whose controller is the one meant to receive "show".
    if (++frame % 60 == 0) {
      for (size_t i = 0; i < animators.size(); i += 2) animators[i]->SetTrigger("show");
    }
    // Ticked directly instead of through an engine frame, so that the animators are all that is
    // timed.
    for (auto* a : animators) a->Tick(1.0f / 60.0f);
  }
}
BENCHMARK(BM_Tick20PanelAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
