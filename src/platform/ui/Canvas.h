#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "ui/UILayout.h"

class Painter;

// Screen space: drawn over the world, scaled to the window. World space: placed in the world by
// its Transform (one canvas unit = one unit of its local space, so a scale of 0.01 makes 100
// canvas units one world unit) and drawn with the world.
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
std::span<const char* const> EnumNamesOf(CanvasRenderMode);

// The root of a tree of UI elements.
//
// A screen-space canvas lays its elements out in canvas units: the window's size divided by a
// scale factor that fits the reference resolution (1920×1080 by default) to the window.
// matchWidthOrHeight blends which side is kept: 0 keeps the reference width, 1 the height
// (the default, right for landscape phones: at 20:9 the canvas is wider, and elements anchored
// to the edges stay at the edges). Canvas units have the origin at the lower-left corner, y up.
//
// A world-space canvas's own rect comes from its UIRect (size and pivot; 100×100 centred when
// it has none). Elements are drawn in order: parents before children, earlier siblings first
// (later siblings are on top). Canvases are ordered by sortOrder, then by hierarchy order; a
// canvas inside another is laid out as part of the outer one and its own settings are unused.
class Canvas final : public Component {
  COMPONENT(Canvas)
 public:
  CanvasRenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(CanvasRenderMode m) { _renderMode = m; }
  bool isWorldSpace() const { return _renderMode == CanvasRenderMode::WorldSpace; }
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }
  int sortOrder() const { return _sortOrder; }
  void SetSortOrder(int s) { _sortOrder = s; }
  // The inline icon set of the canvas's texts (a SpriteAsset name).
  const std::string& spriteAsset() const { return _spriteAsset; }
  void SetSpriteAsset(std::string name) { _spriteAsset = std::move(name); }

  // Screen pixels per canvas unit (1 for world space).
  float scaleFactor() const;
  static float ScaleFactorFor(Vector2 screenPixels, Vector2 reference, float matchWidthOrHeight);
  // The canvas's size in canvas units.
  Vector2 size() const;
  // The canvas itself as the parent of its elements.
  UINode RootNode() const;
  // A screen pixel (origin top-left, y down) in the canvas's target units (canvas units for
  // screen space, world units for world space); empty when it cannot be mapped.
  std::optional<Vector2> ScreenToTarget(Vector2 screenPixels) const;
  std::optional<Vector2> TargetToScreen(Vector2 target) const;
  // Screen space: canvas units → screen pixels with the origin at the lower-left, y up.
  Affine2 CanvasToPixels() const;

  // Visits the elements in draw order, the canvas itself first; inactive objects are skipped,
  // and so is the subtree of a node for which `visit` returns false.
  void Walk(const std::function<bool(const UINode&)>& visit) const;
  // Draws the elements' graphics: in canvas units for screen space, world units for world space.
  void Draw(Painter& painter) const;
  // Not inside another canvas.
  bool isRoot() const;

  // Enabled root canvases of the loaded scenes in draw order: world-space ones first, then
  // screen-space ones; within each, by sortOrder, then hierarchy order.
  static std::vector<Canvas*> RootCanvases();
  // Every world-space canvas, into a painter in world units.
  static void DrawWorldCanvases(Painter& worldPainter);
  // Every screen-space canvas, into a painter in screen pixels (origin lower-left, y up).
  static void DrawOverlays(Painter& pixelPainter);

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vector2 _referenceResolution{1920.0f, 1080.0f};
  float _matchWidthOrHeight = 1.0f;
  int _sortOrder = 0;
  std::string _spriteAsset = "default";
};
