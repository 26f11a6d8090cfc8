#pragma once
#include "core/Color.h"
#include "core/Component.h"
#include "core/Affine2.h"
#include "core/Rect.h"

class Painter;

// Something a canvas draws for an element (an image, a text, a skeleton preview...), and what
// pointer hits land on. Subclasses draw in the element's own units through `toTarget`.
//   color          multiplies what is drawn
//   raycastTarget  whether pointer hits on its rect count (an element without one is never hit)
class UIGraphic : public Component {
 public:
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }
  // A multiplier set by a button for its state (pressed, not interactable). Not saved.
  Color stateTint() const { return _stateTint; }
  void SetStateTint(Color c) { _stateTint = c; }
  // color × state tint × the alpha of the groups above.
  Color FinalColor(float groupAlpha) const;

  // Draws into `painter` (the canvas's target units); `rect` is the element's rect in its own
  // units, `toTarget` maps its own units to the painter's, `alpha` is the groups' alpha.
  virtual void DrawGraphic(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha) = 0;
  // Whether a point in the element's own units hits it (default: inside the rect).
  virtual bool HitTest(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  Color _color = Color::white();
  bool _raycastTarget = true;

 private:
  Color _stateTint = Color::white();
};
