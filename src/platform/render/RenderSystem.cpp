/*
 * Runs one frame of drawing, from choosing the cameras to the finished output. RenderFrame resets
 * the counters, sorts the enabled cameras and hands each to DrawCamera, which culls the registered
 * drawables, then adds detached particles and world sources and flushes. Overlays follow in two
 * passes, one on either side of the transition's warp. Camera's screen size is shared state,
 * refreshed when a renderer is set and again before drawing, so that views match the output.
 */
#include "RenderSystem.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/LayerMask.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Drawable.h"

namespace {
// The axis-aligned bounds of a rectangle after a map.
Rect MapBounds(const Affine2& m, const Rect& r) {
  // All four corners are mapped because a rotation can make any of them the extreme one. A unit
  // square turned by 45 degrees spans x from about -0.71 to 0.71, which min and max alone (both at
  // x = 0) would miss.
  const Vector2 c[4] = {m.Apply(r.min()), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                        m.Apply(r.max())};
  Vector2 mn = c[0];
  Vector2 mx = c[0];
  for (const Vector2& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : _renderer(std::move(renderer)) {
  if (_renderer) Camera::SetScreenSize(_renderer->outputSize());
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
  _renderer = std::move(renderer);
  if (_renderer) Camera::SetScreenSize(_renderer->outputSize());
}

int RenderSystem::AddOverlay(Overlay drawer, int order, bool underTransition) {
  // Overlays and world sources draw ids from one counter, so an id is not given out in both lists.
  const int id = _nextOverlayId++;
  OverlayEntry e{id, order, underTransition, std::move(drawer)};
  // upper_bound lands after entries of equal order: adding order 0 to {0, 0, 5} inserts at index
  // 2, which keeps the order of adding.
  auto pos = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                              [](int o, const OverlayEntry& x) { return o < x.order; });
  _overlays.insert(pos, std::move(e));
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(_overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

int RenderSystem::AddWorldSource(WorldSource source) {
  const int id = _nextOverlayId++;
  _sources.push_back({id, std::move(source)});
  return id;
}

void RenderSystem::RemoveWorldSource(int id) {
  std::erase_if(_sources, [id](const SourceEntry& e) { return e.id == id; });
}

void RenderSystem::AdoptParticles(std::unique_ptr<ParticleSimulation> simulation) {
  // A null or already empty simulation is not kept; it is destroyed when the parameter goes out of
  // scope.
  if (simulation && simulation->count() > 0) _detached.push_back(std::move(simulation));
}

size_t RenderSystem::detachedParticleCount() const {
  size_t n = 0;
  for (const auto& s : _detached) n += s->count();
  return n;
}

std::optional<Vector2> RenderSystem::screenSize() const {
  if (_renderer) return _renderer->outputSize();
  return _screenSize;
}

void RenderSystem::BeginFrame() {
  if (const auto size = screenSize()) Camera::SetScreenSize(*size);
}

void RenderSystem::AfterUpdate() {
  // Stepping comes before the erase, so an effect whose last particle dies in this step is gone
  // before the next draw.
  for (auto& s : _detached) s->Step(s->settings().unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  std::erase_if(_detached, [](const std::unique_ptr<ParticleSimulation>& s) { return s->count() == 0; });
  _transition.Advance(Time::unscaledDeltaTime());
}

void RenderSystem::SceneChanged() { _detached.clear(); }

void RenderSystem::Draw() { RenderFrame(); }

// Needs a renderer, which RenderFrame checks first. The counters add up over cameras, so a
// drawable seen by two of them counts twice.
void RenderSystem::DrawCamera(const Camera& camera) {
  Renderer& r = *_renderer;
  const View view = camera.view();
  r.SetView(view);
  const Rect visible = view.visibleUnits();
  const int mask = camera.cullingMask();
  const Drawable::Walk walk;
  const std::vector<Drawable*>& all = Drawable::Registered();
  // By index: drawing may enable drawables, which appends to the list.
  for (size_t i = 0; i < all.size(); ++i) {
    Drawable* d = all[i];
    if (!d || !d->isActiveAndEnabled()) continue;
    const GameObject& go = d->gameObject();
    if ((mask & LayerMask::Bit(go.layer())) == 0) continue;
    const bool world = d->drawsInWorldSpace();
    const Affine2 m = world ? Affine2::Identity() : d->LocalToWorld();
    Rect local;
    if (d->LocalBounds(local)) {
      // Both sides must be empty to skip here; a flat line with width 5 and height 0 still goes on
      // to the overlap test. A drawable that reports no bounds skips both tests and is drawn.
      if (local.width <= 0.0f && local.height <= 0.0f) {
        ++_culled;
        continue;
      }
      if (!MapBounds(m, local).Overlaps(visible)) {
        ++_culled;
        continue;
      }
    }
    r.SetSortKey(d->sortingLayer(), d->orderInLayer(), go.transform().position().z);
    if (!world) r.PushTransform(m);
    d->Draw(r);
    if (!world) r.PopTransform();
    ++_drawn;
  }
  for (const auto& s : _detached) {
    Rect b;
    if (!s->Bounds(b) || !b.Overlaps(visible)) continue;
    r.SetSortKey(s->layer, s->order, s->depth);
    s->Draw(r, s->tint);
  }
  for (size_t i = 0; i < _sources.size(); ++i) {
    WorldSource source = _sources[i].source;  // copied: a source may add or remove sources
    if (!source) continue;
    // Set again for each source, since the one before may have left another view behind.
    r.SetView(view);
    source(r, camera);
  }
  // Flushing per camera keeps sort keys from mixing between cameras: a later camera lands wholly
  // on top.
  r.Flush();
}

void RenderSystem::RunOverlays(bool underTransition) {
  Renderer& r = *_renderer;
  for (size_t i = 0; i < _overlays.size(); ++i) {
    if (_overlays[i].underTransition != underTransition) continue;
    // Copied: a drawer may add or remove overlays.
    Overlay drawer = _overlays[i].drawer;
    r.SetView(View::Screen(r.outputSize()));
    r.SetSortKey(0, 0, 0.0f);
    if (drawer) drawer(r);
    // Each overlay is flushed alone, so the sort keys it sets order its own shapes but cannot move
    // them below an earlier overlay.
    r.Flush();
  }
}

void RenderSystem::RenderFrame() {
  // Reset before the early returns, so a frame that draws nothing reports zero.
  _drawn = 0;
  _culled = 0;
  if (!_renderer) return;
  Renderer& r = *_renderer;
  Camera::SetScreenSize(r.outputSize());
  Drawable::CompactRegistered();
  if (!r.visible()) return;
  r.BeginFrame();
  const bool captured = _transition.active() && r.BeginCapture();

  // The cameras are copied so that filtering and sorting leave the shared list alone. The stable
  // sort keeps cameras of equal depth in list order.
  _cameraOrder.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  std::erase_if(_cameraOrder, [](Camera* c) { return !c->isActiveAndEnabled(); });
  std::stable_sort(_cameraOrder.begin(), _cameraOrder.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  if (_cameraOrder.empty()) r.Clear(Color::black());
  for (size_t i = 0; i < _cameraOrder.size(); ++i) {
    const Camera& cam = *_cameraOrder[i];
    // The first camera clears whatever its setting, or the previous contents of the target would
    // show through.
    if (i == 0 || cam.clearBackground()) r.Clear(cam.backgroundColor());
    DrawCamera(cam);
  }
  RunOverlays(true);
  if (captured) {
    _transition.BuildPicture(r.outputSize(), _picture);
    r.EndCapture(_picture);
  }
  RunOverlays(false);
  r.SetView(View::Screen(r.outputSize()));
  r.EndFrame();
}
