#pragma once
#include <optional>
#include <span>
#include <string>

#include "core/ComponentRegistry.h"
#include "ui/TextLayout.h"
#include "ui/UIGraphic.h"

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
std::span<const char* const> EnumNamesOf(TextAlignment);

// A label: text laid out in its element's rect, with rich-text tags (see RichText) and inline
// icons <sprite=N> from a sprite asset (`spriteAsset`, or the canvas's when empty).
//   fontSize          canvas units (world units on a world-space canvas)
//   wrap              break lines at spaces to fit the rect's width
//   autoSize          shrink (down to fontSizeMin) until the text fits the rect
//   outlineWidth/outlineColor, shadowOffset/shadowColor  readability over busy backgrounds
// Text is drawn through UIContext's text drawer; without one it is laid out with an estimate
// and not drawn (icons still are).
class UIText final : public UIGraphic {
  COMPONENT(UIText)
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string t) { _text = std::move(t); }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float s) { _fontSize = s; }
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment a) { _alignment = a; }
  bool bold() const { return _bold; }
  void SetBold(bool b) { _bold = b; }
  bool wrap() const { return _wrap; }
  void SetWrap(bool w) { _wrap = w; }
  bool autoSize() const { return _autoSize; }
  void SetAutoSize(bool a, float minSize) {
    _autoSize = a;
    _fontSizeMin = minSize;
  }
  void SetOutline(float width, Color color) {
    _outlineWidth = width;
    _outlineColor = color;
  }
  void SetShadow(Vector2 offset, Color color) {
    _shadowOffset = offset;
    _shadowColor = color;
  }
  const std::string& spriteAsset() const { return _spriteAsset; }
  void SetSpriteAsset(std::string name) { _spriteAsset = std::move(name); }

  // The text without tags (what a player reads; icons left out).
  std::string plainText() const;
  // The layout for a rect of `size` (cached while text, size and settings stay the same).
  // `usedFontSize` gets the size chosen by auto-size (fontSize otherwise).
  const TextLayoutResult& Layout(Vector2 size, float* usedFontSize = nullptr);

  void DrawGraphic(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha) override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  TextLayoutResult BuildLayout(float fontSize, Vector2 size) const;
  const SpriteAsset* Sprites() const;
  // One pass over the laid-out items: with a fixed colour (shadow, outline: text only) or in
  // the runs' own colours with the icons.
  void DrawItems(Painter& painter, const Affine2& toTarget, const Rect& rect, Vector2 offset,
                 const std::optional<Color>& fixedColor, float groupAlpha);

  std::string _text;
  float _fontSize = 36.0f;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
  bool _bold = false;
  bool _richText = true;
  bool _wrap = true;
  float _lineSpacing = 1.0f;
  bool _autoSize = false;
  float _fontSizeMin = 12.0f;
  float _outlineWidth = 0.0f;
  Color _outlineColor = Color::black();
  Vector2 _shadowOffset{};
  Color _shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  std::string _spriteAsset;

  // Layout cache.
  struct CacheKey {
    std::string text;
    float fontSize = 0.0f;
    Vector2 size;
    bool bold = false, rich = true, wrap = true, autoSize = false;
    float lineSpacing = 1.0f, fontSizeMin = 0.0f;
    Color color;
    const SpriteAsset* sprites = nullptr;
    const void* drawer = nullptr;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey _cacheKey;
  bool _cacheValid = false;
  TextLayoutResult _layout;
  float _usedFontSize = 0.0f;
};
