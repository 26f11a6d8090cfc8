/*
 * Lays out a label's text and paints it in passes. DrawGraphic calls Layout first, which rebuilds
 * the stored layout only when its cache key has changed, and DrawItems then reads that stored
 * layout for the shadow, the outline copies and the final coloured pass. The layout does not hold
 * the alignment or the pass offset; both are applied while drawing, so changing them needs no
 * rebuild.
 */
#include "ui/UIText.h"

#include <cmath>
#include <optional>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "render/Painter.h"
#include "ui/Canvas.h"
#include "ui/SpriteAsset.h"
#include "ui/SpriteDrawer.h"
#include "ui/TextDrawer.h"
#include "ui/TransformPainter.h"
#include "ui/UIContext.h"
#include "ui/UIIcons.h"

REGISTER_COMPONENT(UIText);

namespace {
// Three columns per row, top row first. DrawItems splits the enum value by 3 to get row and
// column, so neither the enumerators nor these names can be reordered alone.
constexpr const char* kAlignmentNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

TextLayout::Measure CurrentMeasure() {
  TextDrawer* drawer = UIContext::textDrawer();
  if (!drawer) return TextLayout::Measure(&TextLayout::EstimateMeasure);
  return [drawer](std::string_view t, float size, bool bold) { return drawer->Measure(t, size, bold); };
}
// True when the map turns the axes (a rotation other than none, a half turn included) rather
// than only scaling, mirroring and moving them.
bool Turns(const Affine2& m) { return std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || (m.a < 0.0f && m.d < 0.0f); }
}  // namespace

std::span<const char* const> EnumNamesOf(TextAlignment) { return kAlignmentNames; }

void UIText::DeclareFields(FieldVisitor& v) {
  UIGraphic::DeclareFields(v);
  v.Field("text", _text);
  v.Field("fontSize", _fontSize);
  v.Field("alignment", _alignment);
  v.Field("bold", _bold);
  v.Field("richText", _richText);
  v.Field("wrap", _wrap);
  v.Field("lineSpacing", _lineSpacing);
  v.Field("autoSize", _autoSize);
  v.Field("fontSizeMin", _fontSizeMin);
  v.Field("outlineWidth", _outlineWidth);
  v.Field("outlineColor", _outlineColor);
  v.Field("shadowOffset", _shadowOffset);
  v.Field("shadowColor", _shadowColor);
  v.Field("spriteAsset", _spriteAsset);
  v.MethodArg("SetText", [this](const std::string& t) { _text = t; });
}

std::string UIText::plainText() const { return _richText ? RichText::PlainText(_text) : _text; }

// The label's own asset wins, then the nearest canvas upwards that names one, then the default. A
// nested canvas with an empty name is passed over and the climb goes on.
const SpriteAsset* UIText::Sprites() const {
  if (!_spriteAsset.empty()) return &SpriteAsset::Get(_spriteAsset);
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    if (const Canvas* c = g->GetComponent<Canvas>()) {
      if (!c->spriteAsset().empty()) return &SpriteAsset::Get(c->spriteAsset());
    }
  }
  return &SpriteAsset::Get("default");
}

TextLayoutResult UIText::BuildLayout(float fontSize, Vector2 size) const {
  RichStyle base;
  base.color = _color;
  base.size = fontSize;
  base.bold = _bold;
  TextLayout::Options options;
  // A width of 0 stands for no wrapping. A line spacing of zero or less is replaced by 1 below, so
  // lines cannot collapse onto each other.
  options.maxWidth = _wrap ? size.x : 0.0f;
  options.lineSpacing = _lineSpacing > 0.0f ? _lineSpacing : 1.0f;
  options.sprites = Sprites();
  return TextLayout::Build(RichText::Parse(_text, base, _richText), options, CurrentMeasure());
}

const TextLayoutResult& UIText::Layout(Vector2 size, float* usedFontSize) {
  // Holds the inputs BuildLayout reads; a new setting that affects the layout must be added here
  // or the old layout stays in use. The colour belongs in it because runs store their colour when
  // parsed, and the drawer because it supplies the measurements.
  CacheKey key{_text,     _fontSize,    size,         _bold,  _richText, _wrap,
               _autoSize, _lineSpacing, _fontSizeMin, _color, Sprites(), UIContext::textDrawer()};
  if (!_cacheValid || !(key == _cacheKey)) {
    float chosen = _fontSize;
    _layout = BuildLayout(chosen, size);
    const auto fits = [&](const TextLayoutResult& l) {
      // The small margin keeps rounding from counting as overflow when a line fills the width
      // exactly.
      return l.width <= size.x + 0.01f && l.height <= size.y + 0.01f;
    };
    if (_autoSize && !fits(_layout)) {
      // The largest size between the minimum and the set size that fits (to 0.5 units).
      float lo = std::min(_fontSizeMin, _fontSize);
      float hi = _fontSize;
      // The minimum size is the fallback and is kept even when the text still overflows there.
      // When the minimum is not below the set size, both bounds are equal and the search is
      // skipped.
      TextLayoutResult best = BuildLayout(lo, size);
      chosen = lo;
      // Between 12 and 36, with text that fits up to 20, the trials are 24, 18, 21, 19.5, 20.25
      // and 19.875, and the last one is chosen. Each trial is a full layout, which is why the
      // result is cached.
      while (hi - lo > 0.5f) {
        const float mid = 0.5f * (lo + hi);
        TextLayoutResult trial = BuildLayout(mid, size);
        if (fits(trial)) {
          lo = mid;
          chosen = mid;
          best = std::move(trial);
        } else {
          hi = mid;
        }
      }
      _layout = std::move(best);
    }
    _usedFontSize = chosen;
    _cacheKey = std::move(key);
    _cacheValid = true;
  }
  if (usedFontSize) *usedFontSize = _usedFontSize;
  // This refers to the stored layout, so a later call that rebuilds it, for example with another
  // size, changes what the caller is holding.
  return _layout;
}

void UIText::DrawItems(Painter& painter, const Affine2& toTarget, const Rect& rect, Vector2 offset,
                       const std::optional<Color>& fixedColor, float groupAlpha) {
  // Relies on Layout having run for this rect's size; nothing is rebuilt here.
  const TextLayoutResult& layout = _layout;
  // LowerCenter has the value 7, which gives column 1 and row 2.
  const int col = static_cast<int>(_alignment) % 3;
  const int row = static_cast<int>(_alignment) / 3;
  // Upper edge of the text block, with y growing upwards. For a rect from 0 to 100 and a layout 40
  // high it is 100, 70 or 40 for the upper, middle and lower rows.
  float top = rect.yMax();
  if (row == 1) top = rect.center().y + layout.height * 0.5f;
  if (row == 2) top = rect.yMin() + layout.height;
  TextDrawer* drawer = UIContext::textDrawer();
  const float scale = toTarget.ScaleFactor();
  const bool turned = Turns(toTarget);
  std::optional<TransformPainter> local;
  for (const TextLayoutLine& line : layout.lines) {
    float left = rect.xMin();
    if (col == 1) left = rect.center().x - line.width * 0.5f;
    if (col == 2) left = rect.xMax() - line.width;
    const float bottom = top - line.bottom;
    for (const TextLayoutItem& item : line.items) {
      const Vector2 at{left + item.x + offset.x, bottom + offset.y};
      if (item.kind == TextLayoutItem::Kind::Text) {
        if (!drawer || item.text.empty()) continue;
        // Runs carry the label's colour or their <color> tag; passes with a fixed colour
        // (shadow, outline) keep the run's alpha share.
        Color c = fixedColor ? *fixedColor : item.style.color * stateTint();
        // An outline of alpha 1 over a run of alpha 0.5 in a group of 0.8 comes out at 0.4. In the
        // coloured pass the run's alpha is already in the colour, so the factor is 1 to avoid
        // applying it twice.
        c.a *= groupAlpha * (fixedColor ? item.style.color.a : 1.0f);
        if (c.a <= 0.0f) continue;
        if (turned) {
          // Runs turn with the label, as its icons do.
          painter.PushTransform(toTarget);
          drawer->Draw(painter, item.text, at, item.style.size, item.style.bold, c);
          painter.PopTransform();
        } else {
          // Without a turn only the start point is mapped and the size scaled, so a mirrored label
          // moves its runs but does not flip their glyphs.
          drawer->Draw(painter, item.text, toTarget.Apply(at), item.style.size * scale, item.style.bold, c);
        }
      } else if (!fixedColor) {
        // Created at the first icon and reused for the rest of the pass, so labels without icons
        // never build it.
        if (!local) local.emplace(painter, toTarget);
        const Rect box{at.x, at.y + item.raise, item.width, item.height};
        // Icons keep their own colours and fade with the label.
        const Color c{1.0f, 1.0f, 1.0f, _color.a * stateTint().a * groupAlpha};
        SpriteDrawer* sprites = UIContext::spriteDrawer();
        if (!(sprites && sprites->Draw(*local, item.sprite, box, c))) UIIcons::Draw(*local, item.sprite, box, c);
      }
    }
  }
}

void UIText::DrawGraphic(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha) {
  if (_text.empty() || alpha <= 0.0f) return;
  // Must come before the passes below, which read the stored layout instead of taking it as an
  // argument.
  Layout(rect.size());
  if (_shadowOffset != Vector2{} && _shadowColor.a > 0.0f) {
    DrawItems(painter, toTarget, rect, _shadowOffset, _shadowColor, alpha);
  }
  if (_outlineWidth > 0.0f && _outlineColor.a > 0.0f) {
    static constexpr Vector2 kDirs[8] = {{1, 0},
                                         {-1, 0},
                                         {0, 1},
                                         {0, -1},
                                         {0.7071f, 0.7071f},
                                         {-0.7071f, 0.7071f},
                                         {0.7071f, -0.7071f},
                                         {-0.7071f, -0.7071f}};
    // The diagonals are scaled by 0.7071 so that all eight copies lie equally far out: a width of
    // 2 moves a diagonal copy by about 1.414 on each axis, a distance of 2.
    for (Vector2 d : kDirs) DrawItems(painter, toTarget, rect, d * _outlineWidth, _outlineColor, alpha);
  }
  // Comes last so the text covers its shadow and outline; having no fixed colour also makes this
  // the one pass that draws icons.
  DrawItems(painter, toTarget, rect, {}, std::nullopt, alpha);
}
