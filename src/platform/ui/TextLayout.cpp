/*
 * Lays out styled runs in two passes. The first cuts them into measured pieces and marks where a
 * line may break; the second joins pieces into unbreakable words, wraps them and builds the
 * finished lines. Widths of trailing spaces travel with the pieces, so they count neither towards
 * wrapping nor towards a line's width.
 */
#include "ui/TextLayout.h"

#include <algorithm>

#include <string>

#include "core/Log.h"
#include "ui/SpriteAsset.h"

namespace {

struct Piece {
  TextLayoutItem item;
  float trailing = 0.0f;    // width of trailing spaces
  bool breakAfter = false;  // a line may break after this piece
  bool lineBreak = false;   // a forced break (the piece itself is empty)
};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

Vector2 TextLayout::EstimateMeasure(std::string_view text, float size, bool bold) {
  return {static_cast<float>(CodePoints(text)) * size * (bold ? 0.6f : 0.55f), size * 1.2f};
}

TextLayoutResult TextLayout::Build(const std::vector<RichRun>& runs, const Options& options, const Measure& measureIn) {
  const Measure measure = measureIn ? measureIn : Measure(&TextLayout::EstimateMeasure);
  std::vector<Piece> pieces;
  float baseHeight = 0.0f;
  for (const RichRun& run : runs) {
    // An empty string still yields a line-box height. The first positive one becomes the height of
    // an empty last line.
    if (baseHeight <= 0.0f) baseHeight = measure("", run.style.size, run.style.bold).y;
    switch (run.kind) {
      case RichRun::Kind::LineBreak: {
        Piece p;
        p.lineBreak = true;
        p.item.style = run.style;
        // Used only when the break ends an empty line, which then takes the height of the break's
        // own style.
        p.item.height = measure("", run.style.size, run.style.bold).y;
        pieces.push_back(std::move(p));
        break;
      }
      case RichRun::Kind::Sprite: {
        std::string name = run.spriteName;
        float scale = 1.0f;
        float raise = 0.1f;
        if (options.sprites) {
          scale = options.sprites->scale;
          raise = options.sprites->raise;
          if (name.empty()) name = std::string(options.sprites->IconAt(run.spriteIndex));
        }
        if (name.empty()) {
          // An index the icon set does not have: left out.
          Log::Once("ui-icon-" + std::to_string(run.spriteIndex), LogLevel::Warning,
                    "text icon <sprite=", run.spriteIndex, "> is not in the label's icon set; left out");
          break;
        }
        // breakAfter stays false, so an icon sticks to the text around it until a piece ending in
        // a space.
        Piece p;
        p.item.kind = TextLayoutItem::Kind::Sprite;
        p.item.sprite = std::move(name);
        p.item.style = run.style;
        p.item.width = run.style.size * scale;
        p.item.height = run.style.size * scale;
        p.item.raise = run.style.size * raise;
        pieces.push_back(std::move(p));
        break;
      }
      case RichRun::Kind::Text: {
        // Split after each run of spaces: "Not Enough Coin" → "Not ", "Enough ", "Coin".
        std::string_view t = run.text;
        size_t start = 0;
        while (start < t.size()) {
          size_t end = t.find(' ', start);
          bool spaces = end != std::string_view::npos;
          if (!spaces) end = t.size();
          while (end < t.size() && t[end] == ' ') ++end;
          const std::string_view word = t.substr(start, end - start);
          Piece p;
          p.item.text = std::string(word);
          p.item.style = run.style;
          const Vector2 m = measure(word, run.style.size, run.style.bold);
          p.item.width = m.x;
          p.item.height = m.y;
          // A piece made only of spaces has trimmed = 0, so practically its whole width counts as
          // trailing.
          size_t trimmed = word.find_last_not_of(' ');
          trimmed = trimmed == std::string_view::npos ? 0 : trimmed + 1;
          if (trimmed < word.size())
            p.trailing = m.x - measure(word.substr(0, trimmed), run.style.size, run.style.bold).x;
          p.breakAfter = spaces;
          pieces.push_back(std::move(p));
          start = end;
        }
        break;
      }
    }
  }

  TextLayoutResult out;
  TextLayoutLine line;
  float lineTrailing = 0.0f;
  auto finishLine = [&](float emptyHeight) {
    line.width = std::max(0.0f,
                          (line.items.empty() ? 0.0f : line.items.back().x + line.items.back().width) - lineTrailing);
    float h = 0.0f;
    for (const auto& it : line.items)
      h = std::max(h, it.kind == TextLayoutItem::Kind::Sprite ? it.height + it.raise : it.height);
    if (line.items.empty()) h = emptyHeight;
    line.height = h * options.lineSpacing;
    out.height += line.height;
    // Read after the height is added: two lines of 40 at spacing 1.5 get bottoms 60 and 120.
    line.bottom = out.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
    line = TextLayoutLine{};
    lineTrailing = 0.0f;
  };
  auto cursor = [&] { return line.items.empty() ? 0.0f : line.items.back().x + line.items.back().width; };
  auto place = [&](const Piece& p) {
    TextLayoutItem item = p.item;
    item.x = cursor();
    // Neighbouring text of the same style is drawn as one string.
    if (item.kind == TextLayoutItem::Kind::Text && !line.items.empty() &&
        line.items.back().kind == TextLayoutItem::Kind::Text && line.items.back().style == item.style) {
      line.items.back().text += item.text;
      line.items.back().width += item.width;
      line.items.back().height = std::max(line.items.back().height, item.height);
    } else {
      line.items.push_back(std::move(item));
    }
    // Overwritten by each piece, so only spaces at the very end of the line are deducted.
    lineTrailing = p.trailing;
  };

  size_t i = 0;
  while (i < pieces.size()) {
    if (pieces[i].lineBreak) {
      finishLine(pieces[i].item.height);
      ++i;
      continue;
    }
    // A word: pieces up to and including the next one that allows a break.
    size_t j = i;
    float wordWidth = 0.0f;
    float wordTrailing = 0.0f;
    while (j < pieces.size() && !pieces[j].lineBreak) {
      wordWidth += pieces[j].item.width;
      wordTrailing = pieces[j].trailing;
      if (pieces[j++].breakAfter) break;
    }
    // With maxWidth 100 and the cursor at 60, a word of 50 with 8 trailing needs 102 and wraps;
    // with 10 trailing it needs 100 and stays. An empty line takes any word, however wide, so no
    // blank line precedes it.
    if (options.maxWidth > 0.0f && !line.items.empty() &&
        cursor() + wordWidth - wordTrailing > options.maxWidth + 0.01f) {
      finishLine(baseHeight);
    }
    for (size_t k = i; k < j; ++k) place(pieces[k]);
    i = j;
  }
  // Closes the pending line. Empty input still gives one line, and text ending in a break gets an
  // empty line after it.
  if (!line.items.empty() || out.lines.empty() || (!pieces.empty() && pieces.back().lineBreak)) finishLine(baseHeight);
  return out;
}
