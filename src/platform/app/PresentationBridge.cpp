#include "app/PresentationBridge.h"

#include "anim/SkeletonAnimation.h"
#include "core/GameObject.h"
#include "physics/PhysicsDebugDraw.h"
#include "render/Camera.h"
#include "render/RenderSystem.h"
#include "render/Renderer.h"
#include "render/SortingLayers.h"
#include "render/SpriteLibrary.h"
#include "render/View.h"
#include "ui/Canvas.h"
#include "ui/SpriteDrawer.h"
#include "ui/TextDrawer.h"
#include "ui/UIContext.h"

// The UI's drawers over the renderer's text and the sprite library.
class PresentationBridge::Drawers final : public TextDrawer, public SpriteDrawer {
 public:
  explicit Drawers(RenderSystem& render) : _render(render) {}

  Vector2 Measure(std::string_view utf8, float size, bool bold) override {
    Renderer* r = _render.renderer();
    if (!r) return {static_cast<float>(utf8.size()) * size * 0.55f, size};
    return r->MeasureText(utf8, size, bold);
  }
  void Draw(Painter& painter, std::string_view utf8, Vector2 bottomLeft, float size, bool bold, Color color) override {
    // The painter's text is placed by the middle of its line box.
    painter.DrawText(utf8, {bottomLeft.x, bottomLeft.y + size * 0.5f}, size, color, TextAlign::Left, bold);
  }
  bool Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint) override {
    SpriteLibrary& lib = SpriteLibrary::Instance();
    lib.EnsureLoaded();
    // Peek: a name the library lacks is one of the UI's own icons, not a mistake.
    const Sprite* s = lib.Peek(name);
    if (!s || s->size.x <= 0.0f || s->size.y <= 0.0f) return false;
    // Fit the sprite's box into the rect, keeping its aspect, centred.
    const float scale = std::min(rect.width / s->size.x, rect.height / s->size.y);
    const Vector2 pivotOffset{(s->pivot.x - 0.5f) * s->size.x * scale, (s->pivot.y - 0.5f) * s->size.y * scale};
    const Vector2 c = rect.center();
    painter.PushTransform(Affine2::TRS({c.x + pivotOffset.x, c.y + pivotOffset.y}, 0.0f, {scale, scale}));
    s->Draw(painter, lib, tint);
    painter.PopTransform();
    return true;
  }

 private:
  RenderSystem& _render;
};

PresentationBridge::PresentationBridge(RenderSystem& render)
    : _render(render), _drawers(std::make_unique<Drawers>(render)) {
  UIContext::SetTextDrawer(_drawers.get());
  UIContext::SetSpriteDrawer(_drawers.get());
  UIContext::SetScreenToWorld([](Vector2 screen) -> std::optional<Vector2> {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return Vector2{w.x, w.y};
  });
  UIContext::SetWorldToScreen([](Vector2 world) -> std::optional<Vector2> {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0.0f});
    return Vector2{s.x, s.y};
  });

  // Skeletons and world-space canvases draw inside each camera's pass.
  _render.AddWorldSource([](Renderer& r, const Camera& camera) {
    for (SkeletonAnimation* s : SkeletonAnimation::Live()) {
      if (!s || !s->drawsInWorld() || !s->isActiveAndEnabled()) continue;
      if ((camera.cullingMask() & (1 << s->gameObject().layer())) == 0) continue;
      r.SetSortKey(SortingLayers::IndexOf(s->sortingLayer()), s->sortingOrder(), s->transform().position().z);
      s->Draw(r);
    }
    r.SetSortKey(SortingLayers::IndexOf("UI"), 0);
    Canvas::DrawWorldCanvases(r);
  });
  // Screen-space canvases over the world, under the screen transition.
  _render.AddOverlay(
      [](Renderer& r) {
        r.SetView(View::Screen(r.outputSize()));
        Canvas::DrawOverlays(r);
      },
      100, true);
  // The collider outlines above everything while switched on.
  _render.AddOverlay(
      [](Renderer& r) {
        if (!PhysicsDebugDraw::enabled()) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        r.SetView(cam->view());
        PhysicsDebugDraw::Draw(r);
      },
      1000, false);
  Refresh();
}

// The render system's drawers capture nothing of this object; it may go first or last.
PresentationBridge::~PresentationBridge() {
  UIContext::SetTextDrawer(nullptr);
  UIContext::SetSpriteDrawer(nullptr);
  UIContext::SetScreenToWorld(nullptr);
  UIContext::SetWorldToScreen(nullptr);
}

void PresentationBridge::Refresh() {
  if (const auto size = _render.screenSize()) UIContext::SetScreenSize(*size);
}
