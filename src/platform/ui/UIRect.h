#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "core/Rect.h"

class Canvas;

// The rectangle of a UI element inside its parent's rectangle (canvas units):
//   anchorMin/anchorMax  fractions of the parent rect (0,0 lower-left, 1,1 upper-right) where the
//                        element's corners are pinned; equal anchors pin a point, different
//                        ones stretch with the parent
//   pivot                the element's own point (fractions of its rect) that is placed, and
//                        about which it scales and rotates
//   anchoredPosition     the pivot's offset from the anchor point (lerp of the anchors by pivot)
//   sizeDelta            the size added to the anchors' span (the size itself when anchors meet)
// The GameObject's Transform then moves (localPosition, added to the layout), rotates (local
// rotation) and scales (localScale) the element about its pivot; children follow.
// UI objects without a UIRect fill their parent's rect.
class UIRect final : public Component {
  COMPONENT(UIRect)
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vector2 v) { _anchorMin = v; }
  void SetAnchorMax(Vector2 v) { _anchorMax = v; }
  void SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  void SetPivot(Vector2 v) { _pivot = v; }
  void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
  void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

  // The element's rect in its own units (the pivot at 0,0), as laid out now.
  Rect rect() const;
  // The size of rect().
  Vector2 size() const { return rect().size(); }
  // Maps the element's own units to its canvas's target (canvas units for an overlay, world
  // units for a world-space canvas). Identity when not under a canvas.
  Affine2 LocalToTarget() const;
  // The root canvas above this element; null when there is none.
  Canvas* canvas() const;
  // A screen pixel (origin top-left, y down) in the element's own units; false when it cannot
  // be mapped (no canvas, no world camera for a world canvas, a zero scale).
  bool ScreenToLocal(Vector2 screenPixels, Vector2& local) const;
  // The centre of the element's rect in screen pixels (origin top-left, y down); false when the
  // element is not on a screen-space canvas and no world camera can map it.
  bool CenterOnScreen(Vector2& screenPixels) const;

  // Places a rect by the fields above inside `parent` (given in the parent's own units):
  // returns the rect in the element's own units and the pivot's position in the parent's units.
  static Rect Place(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                    Vector2 sizeDelta, Vector2& pivotInParent);

  void DeclareFields(FieldVisitor& v) override;

 private:
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition{};
  Vector2 _sizeDelta{100.0f, 100.0f};
};
