#pragma once
#include <memory>

#include "core/EngineSystem.h"

class RenderSystem;

// Joins the parts that draw to the renderer: the UI's text and sprite drawers, its screen size
// and screen↔world conversions (through the main camera), world-space skeletons and canvases
// in every camera pass, the screen-space canvases as an overlay under the screen transition,
// and the physics debug view above everything while it is switched on (F3).
// Add it after the render system; the engine owns both.
class PresentationBridge final : public EngineSystem {
 public:
  explicit PresentationBridge(RenderSystem& render);
  ~PresentationBridge() override;
  PresentationBridge(const PresentationBridge&) = delete;
  PresentationBridge& operator=(const PresentationBridge&) = delete;

  // Each frame before the UI reads pointers: the screen size may have changed.
  void BeginFrame() override { Refresh(); }
  void Refresh();

 private:
  class Drawers;
  RenderSystem& _render;
  std::unique_ptr<Drawers> _drawers;
};
