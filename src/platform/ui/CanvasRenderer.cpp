/*
 * Hooks canvas drawing into the render system: one callback per camera for world-space canvases,
 * one overlay callback for the rest.
 */
#include "ui/CanvasRenderer.h"

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/RenderSystem.h"
#include "render/Renderer.h"
#include "render/SortingLayers.h"
#include "render/View.h"
#include "ui/Canvas.h"

// The caller needs the returned ids to remove the hooks later.
CanvasRenderer::Ids CanvasRenderer::Attach(RenderSystem& renderSystem, int overlayOrder) {
  Ids ids;
  ids.worldSource = renderSystem.AddWorldSource([](Renderer& r, const Camera& c) { DrawWorldCanvases(r, c); });
  ids.overlay = renderSystem.AddOverlay([](Renderer& r) { DrawScreenCanvases(r); }, overlayOrder, true);
  return ids;
}

void CanvasRenderer::DrawWorldCanvases(Renderer& renderer, const Camera& camera) {
  for (Canvas* canvas : Canvas::RootCanvases()) {
    if (!canvas->isWorldSpace()) continue;
    const int layer = canvas->gameObject().layer();
    // A layer outside 0 to 31 has no mask bit and cannot be shifted to, so such a canvas skips the
    // culling test.
    if (layer >= 0 && layer < 32 && (camera.cullingMask() & (1 << layer)) == 0) continue;
    renderer.SetSortKey(SortingLayers::IndexOf(canvas->sortingLayer()), canvas->orderInLayer(),
                        canvas->transform().position().z);
    canvas->Draw(renderer);
  }
}

void CanvasRenderer::DrawScreenCanvases(Renderer& renderer) {
  for (Canvas* canvas : Canvas::RootCanvases()) {
    if (canvas->isWorldSpace()) continue;
    renderer.SetView(View::Custom(canvas->CanvasToScreen(), renderer.outputSize()));
    canvas->Draw(renderer);
  }
  // Each canvas replaced the view, so the plain screen view is set again for whatever draws next.
  renderer.SetView(View::Screen(renderer.outputSize()));
}
