#pragma once

class Camera;
class RenderSystem;
class Renderer;

// Draws the UI as part of the frame. World-space canvases are drawn in every camera's pass,
// sorted with the world's drawables by their sorting layer and order (and left out by a
// camera whose culling mask leaves out their object's layer). Screen-space canvases are an
// overlay of the render system, covered by the screen transition, each in its canvas view,
// in Canvas::RootCanvases order.
class CanvasRenderer {
 public:
  struct Ids {
    int worldSource = 0;  // RenderSystem::RemoveWorldSource
    int overlay = 0;      // RenderSystem::RemoveOverlay
  };
  static Ids Attach(RenderSystem& renderSystem, int overlayOrder = 0);
  // What the two hooks run: the world-space canvases seen by `camera` (its view set), and the
  // screen-space canvases.
  static void DrawWorldCanvases(Renderer& renderer, const Camera& camera);
  static void DrawScreenCanvases(Renderer& renderer);
};
