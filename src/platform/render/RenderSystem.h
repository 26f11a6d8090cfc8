#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/EngineSystem.h"
#include "render/FishEyeTransition.h"
#include "render/ParticleSimulation.h"
#include "render/Renderer.h"
#include "render/WarpMesh.h"

class Camera;

// Draws the frame (the engine calls Draw after LateUpdate): each enabled camera in ascending
// depth draws the registered drawables whose object layer is in its culling mask and that
// overlap its view, sorted by (sorting layer, order in layer, z from far to near, the order
// they were enabled); then the overlay drawers; the fish-eye transition over all of that;
// then the overlays that stay above it.
//
// Overlays draw through the renderer in whatever view they set (View::Screen by default; a
// canvas view for UI, the camera's view for debug shapes). Without a renderer nothing is
// drawn, but detached particles and the transition still advance; nor while the renderer is
// not visible (a minimised window).
class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<Renderer> renderer = nullptr);
  ~RenderSystem() override;

  // The current engine's render system; null without one.
  static RenderSystem* Current();

  Renderer* renderer() const { return _renderer.get(); }
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  // The screen of a run that draws nothing (headless without a screenshot): cameras, the UI
  // layout and pointer positions use it as if a renderer of that size were there.
  void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }
  // The renderer's output size, else the size set above; empty when neither is there.
  std::optional<Vector2> screenSize() const;

  using Overlay = std::function<void(Renderer&)>;
  // Adds a drawer run after the world in ascending `order` (then the order added). Those with
  // `underTransition` are covered by the fish-eye transition (UI); the others draw above it
  // (debug views). Returns an id for RemoveOverlay.
  int AddOverlay(Overlay drawer, int order = 0, bool underTransition = true);
  void RemoveOverlay(int id);

  // Adds a drawer of world things kept outside the Drawable list (skeletons): it runs inside
  // every camera's pass, after the drawables, with the camera's view set; it chooses the sort
  // key of what it draws with Renderer::SetSortKey (SortingLayers::IndexOf for a layer name)
  // and may skip what the camera's culling mask leaves out. Returns an id for
  // RemoveWorldSource.
  using WorldSource = std::function<void(Renderer&, const Camera&)>;
  int AddWorldSource(WorldSource source);
  void RemoveWorldSource(int id);

  FishEyeTransition& transition() { return _transition; }

  // Takes the live particles of an effect whose object is going away.
  void AdoptParticles(std::unique_ptr<ParticleSimulation> simulation);
  size_t detachedEffectCount() const { return _detached.size(); }
  size_t detachedParticleCount() const;

  // Drawables drawn and skipped as off-view in the last frame.
  size_t lastDrawnCount() const { return _drawn; }
  size_t lastCulledCount() const { return _culled; }

  // Draws one whole frame now (the engine's Draw does the same): tools and tests.
  void RenderFrame();
  // Draws the drawables seen by `camera` into the renderer's current frame and flushes.
  void DrawCamera(const Camera& camera);

  void BeginFrame() override;
  void AfterUpdate() override;
  void Draw() override;
  void SceneChanged() override;

 private:
  struct OverlayEntry {
    int id = 0;
    int order = 0;
    bool underTransition = true;
    Overlay drawer;
  };
  void RunOverlays(bool underTransition);
  struct SourceEntry {
    int id = 0;
    WorldSource source;
  };

  std::unique_ptr<Renderer> _renderer;
  std::optional<Vector2> _screenSize;
  std::vector<OverlayEntry> _overlays;
  std::vector<SourceEntry> _sources;
  int _nextOverlayId = 1;
  FishEyeTransition _transition;
  WarpPicture _picture;
  std::vector<std::unique_ptr<ParticleSimulation>> _detached;
  std::vector<Camera*> _cameraOrder;
  size_t _drawn = 0;
  size_t _culled = 0;
};
