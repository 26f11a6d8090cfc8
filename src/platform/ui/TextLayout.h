#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vector2.h"
#include "ui/RichText.h"

class SpriteAsset;

// A piece of a laid-out line: text in one style, or an inline icon.
struct TextLayoutItem {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;    // Text: the characters
  std::string sprite;  // Sprite: the sprite name
  RichStyle style;
  float x = 0.0f;  // left edge from the start of the line
  float width = 0.0f;
  float height = 0.0f;  // line-box height (text) or icon side (sprite)
  float raise = 0.0f;   // Sprite: lift of the icon's bottom above the line's bottom
};

struct TextLayoutLine {
  std::vector<TextLayoutItem> items;
  float width = 0.0f;  // without trailing spaces
  float height = 0.0f;
  float bottom = 0.0f;  // distance from the top of the block down to this line's bottom
};

// Text laid out in lines: sizes in the units of the runs' font sizes.
struct TextLayoutResult {
  std::vector<TextLayoutLine> lines;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
};

// Breaks parsed rich text into lines (at spaces and line breaks, when a maximum width is set)
// and places each piece. Words wider than the maximum stay whole on their own line.
class TextLayout {
 public:
  // Width and line-box height of a single line of text.
  using Measure = std::function<Vector2(std::string_view text, float size, bool bold)>;

  struct Options {
    float maxWidth = 0.0f;                 // <= 0: no wrapping
    float lineSpacing = 1.0f;              // multiplies line heights
    const SpriteAsset* sprites = nullptr;  // resolves <sprite=N>; null: indexed icons are left out
  };

  static TextLayoutResult Build(const std::vector<RichRun>& runs, const Options& options, const Measure& measure);
  // The estimate used when no font is bound: 0.55 em per character (0.6 bold), 1.2 em lines.
  static Vector2 EstimateMeasure(std::string_view text, float size, bool bold);
};
