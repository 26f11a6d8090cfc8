/*
 * Draws an image element as either a sprite or a plain shape, whole or cut down to its fill
 * regions. DrawGraphic settles the final fill and outline colours, wraps the painter so that
 * drawing happens in the element's own units, and hands the work to DrawWhole. A partial fill
 * repeats that call once per region through a clipping painter.
 */
#include "ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "core/FieldVisitor.h"
#include "core/Mathf.h"
#include "render/Painter.h"
#include "ui/ClipPainter.h"
#include "ui/SpriteDrawer.h"
#include "ui/TransformPainter.h"
#include "ui/UIContext.h"
#include "ui/UIIcons.h"

REGISTER_COMPONENT(UIImage);

namespace {
// Same order as the ImageShape enumerators; a new shape needs its name at the matching position.
constexpr const char* kShapeNames[] = {"Rectangle", "RoundedRectangle", "Ellipse"};
}

std::span<const char* const> EnumNamesOf(ImageShape) { return kShapeNames; }

void UIImage::SetFillAmount(float a) { _fillAmount = Mathf::Clamp01(a); }

void UIImage::DeclareFields(FieldVisitor& v) {
  UIGraphic::DeclareFields(v);
  v.Field("sprite", _sprite);
  v.Field("shape", _shape);
  v.Field("cornerRadius", _cornerRadius);
  v.Field("outlineWidth", _outlineWidth);
  v.Field("outlineColor", _outlineColor);
  v.Field("fillMethod", _fillMethod);
  v.Field("fillAmount", _fillAmount);
  v.Field("fillOrigin", _fillOrigin);
  v.Field("fillClockwise", _fillClockwise);
  v.Field("preserveAspect", _preserveAspect);
}

void UIImage::DrawWhole(Painter& p, const Rect& rect, Color c, Color outlineColor) {
  if (!_sprite.empty()) {
    Rect box = rect;
    if (_preserveAspect) {
      // The absolute values keep the side positive for a rect with a negative width or height. A
      // 200 by 80 rect centred on 0,0 gives the box -40, -40, 80, 80.
      const float side = std::min(std::fabs(rect.width), std::fabs(rect.height));
      const Vector2 m = rect.center();
      box = {m.x - side * 0.5f, m.y - side * 0.5f, side, side};
    }
    SpriteDrawer* drawer = UIContext::spriteDrawer();
    // The built-in icon is tried only when no drawer is set or the drawer reports that it drew
    // nothing.
    if (!(drawer && drawer->Draw(p, _sprite, box, c))) UIIcons::Draw(p, _sprite, box, c);
    return;
  }
  std::vector<Vector2> outline_;
  switch (_shape) {
    case ImageShape::Rectangle: outline_ = UIGeometry::RectPolygon(rect); break;
    case ImageShape::RoundedRectangle: outline_ = UIGeometry::RoundedRectPolygon(rect, _cornerRadius); break;
    case ImageShape::Ellipse: outline_ = UIGeometry::EllipsePolygon(rect); break;
  }
  if (c.a > 0.0f) p.FillPolygon(outline_, c);
  if (_outlineWidth > 0.0f && outlineColor.a > 0.0f) p.StrokePolyline(outline_, _outlineWidth, outlineColor, true);
}

void UIImage::DrawGraphic(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha) {
  const Color c = FinalColor(alpha);
  // The outline fades with the groups and the state tint, not with the fill colour's alpha.
  Color oc = _outlineColor * stateTint();
  oc.a *= alpha;
  // A transparent fill alone does not end the draw, since a visible outline can still frame the
  // element.
  if (c.a <= 0.0f && (_outlineWidth <= 0.0f || oc.a <= 0.0f)) return;
  TransformPainter local(painter, toTarget);
  const bool partial = _fillMethod != FillMethod::None && _fillAmount < 1.0f;
  if (!partial) {
    DrawWhole(local, rect, c, oc);
    return;
  }
  for (const auto& region : UIGeometry::FillRegions(rect, _fillMethod, _fillAmount, _fillOrigin, _fillClockwise)) {
    // The full rect is passed for each region, so the picture keeps its size and place and only
    // the clip changes with the fill amount.
    ClipPainter clipped(local, region);
    DrawWhole(clipped, rect, c, Color::clear());
  }
}
