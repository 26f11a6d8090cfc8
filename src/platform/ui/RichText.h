#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

// The look of a stretch of text.
struct RichStyle {
  Color color = Color::white();
  float size = 36.0f;  // font size, canvas units
  bool bold = false;
  bool italic = false;
  bool operator==(const RichStyle&) const = default;
};

// One piece of parsed text: characters in one style, an inline sprite, or a line break.
struct RichRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // Text: UTF-8 characters, tags removed
  RichStyle style;
  int spriteIndex = -1;    // Sprite: index into the label's sprite asset, or -1 when named
  std::string spriteName;  // Sprite: a sprite name, when written <sprite name="coin">
  bool operator==(const RichRun&) const = default;
};

// Parses the rich-text tags of labels into runs:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=red> ... </color>
//   <b>..</b>  <i>..</i>  <size=48> <size=150%> ... </size>  <br>
//   <sprite=3>  <sprite index=3>  <sprite name="coin">  <sprite="coin">  (extra attributes such
//   as tint=1 are accepted and ignored); a newline character breaks the line.
// Tag names are case-insensitive. Anything that is not a well-formed known tag, and a closing
// tag with nothing open, stays in the text as written. Tags left open run to the end.
class RichText {
 public:
  static std::vector<RichRun> Parse(std::string_view text, const RichStyle& base, bool richText = true);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; false when not one.
  static bool ParseColor(std::string_view value, Color& out);
  // The text without its tags (sprites removed, line breaks as '\n').
  static std::string PlainText(std::string_view text);
};
