#pragma once
#include <span>
#include <string>

#include "core/ComponentRegistry.h"
#include "ui/UIGeometry.h"
#include "ui/UIGraphic.h"

enum class ImageShape { Rectangle, RoundedRectangle, Ellipse };
std::span<const char* const> EnumNamesOf(ImageShape);

// A picture filling its element's rect: a named vector sprite when `sprite` is set, else a
// plain shape (rectangle, rounded rectangle or ellipse) in `color` with an optional outline.
//   fillMethod/fillAmount/fillOrigin/fillClockwise  show only part of it (progress bars,
//       curtains, timers); see UIGeometry for origins. The outline is drawn only when the
//       image is shown whole.
//   preserveAspect  a sprite is drawn in the largest centred square (default); false hands the
//       whole rect to the sprite drawer (built-in icons stay square either way)
class UIImage final : public UIGraphic {
  COMPONENT(UIImage)
 public:
  const std::string& sprite() const { return _sprite; }
  void SetSprite(std::string name) { _sprite = std::move(name); }
  ImageShape shape() const { return _shape; }
  void SetShape(ImageShape s) { _shape = s; }
  float cornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float r) { _cornerRadius = r; }
  float outlineWidth() const { return _outlineWidth; }
  void SetOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
  }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float a);
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int o) { _fillOrigin = o; }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool c) { _fillClockwise = c; }
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool p) { _preserveAspect = p; }

  void DrawGraphic(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  void DrawWhole(Painter& p, const Rect& rect, Color c, Color outlineColor);

  std::string _sprite;
  ImageShape _shape = ImageShape::Rectangle;
  float _cornerRadius = 16.0f;
  float _outlineWidth = 0.0f;
  Color _outlineColor = Color::black();
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1.0f;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _preserveAspect = true;
};
