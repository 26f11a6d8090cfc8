/*
 * Splits marked-up text into a flat list of styled text, line-break and sprite runs. Parse scans
 * for tag candidates and hands literal text and tags to a Parser, which keeps the open tags and
 * the style they add up to. Each run copies the style current when it is added, so text must be
 * handed over before the tag that follows it is applied. A tag that is unknown or malformed is
 * refused and stays in the text as written.
 */
#include "ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Strips quotes only when both ends carry the same one.
std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

// The whole string must be a number, so "12px" fails; out is written only on success.
bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  std::string tmp(s);
  char* end = nullptr;
  const float v = std::strtof(tmp.c_str(), &end);
  if (end != tmp.c_str() + tmp.size()) return false;
  out = v;
  return true;
}

// On failure out may already hold a leading number, as for "3x", so use it only when this returns
// true.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// Splits "key=value" (value unquoted); no '=' gives an empty value and hasValue false.
struct Attr {
  // The key is a lower-case copy, so names match in any case. The value keeps its case and views
  // the tag's text, which must outlive it.
  std::string key;
  std::string_view value;
  bool hasValue = false;
};

// The body sprite name="big coin" gives two entries: sprite without a value, then name with big
// coin. An empty key, an empty value or an unclosed quote rejects the whole tag.
bool SplitAttrs(std::string_view body, std::vector<Attr>& out) {
  // Tokens are separated by spaces; quoted values may hold spaces.
  size_t i = 0;
  while (i < body.size()) {
    while (i < body.size() && body[i] == ' ') ++i;
    if (i >= body.size()) break;
    size_t start = i;
    while (i < body.size() && body[i] != ' ' && body[i] != '=') ++i;
    Attr a;
    a.key = Lower(body.substr(start, i - start));
    if (a.key.empty()) return false;
    if (i < body.size() && body[i] == '=') {
      ++i;
      a.hasValue = true;
      size_t vstart = i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char q = body[i];
        const size_t close = body.find(q, i + 1);
        if (close == std::string_view::npos) return false;
        i = close + 1;
      } else {
        while (i < body.size() && body[i] != ' ') ++i;
      }
      a.value = Unquote(body.substr(vstart, i - vstart));
      if (a.value.empty()) return false;
    }
    out.push_back(a);
  }
  return !out.empty();
}

// A tag still open, and what it changes.
struct OpenTag {
  char kind = 0;  // 'b', 'i', 'c' (colour), 's' (size)
  Color color;
  float size = 0.0f;
};

class Parser {
 public:
  // Runs are appended straight to the caller's vector, which must outlive the parser.
  Parser(const RichStyle& base, std::vector<RichRun>& out) : _base(base), _style(base), _out(out) {}

  void Text(std::string_view s) {
    if (s.empty()) return;
    // Text in an unchanged style joins the previous run, so "a<b></b>c" gives the single run "ac",
    // and a refused tag merges with the text around it.
    if (!_out.empty() && _out.back().kind == RichRun::Kind::Text && _out.back().style == _style) {
      _out.back().text.append(s);
      return;
    }
    RichRun r;
    r.kind = RichRun::Kind::Text;
    r.text = std::string(s);
    r.style = _style;
    _out.push_back(std::move(r));
  }

  void Break() {
    RichRun r;
    r.kind = RichRun::Kind::LineBreak;
    r.style = _style;
    _out.push_back(std::move(r));
  }

  // True when `body` (between < and >) is a known, well-formed tag, which is then applied.
  bool Tag(std::string_view body) {
    // A space after '<' marks ordinary text, as in "a < b > c".
    if (body.empty() || std::isspace(static_cast<unsigned char>(body.front()))) return false;
    if (body.front() == '/') return Close(Lower(Trim(body.substr(1))));
    std::vector<Attr> attrs;
    if (!SplitAttrs(body, attrs)) return false;
    // SplitAttrs succeeds only with at least one entry, so front() is valid.
    const Attr& head = attrs.front();
    const bool single = attrs.size() == 1;
    if (head.key == "b" && !head.hasValue && single) return Open({'b'});
    if (head.key == "i" && !head.hasValue && single) return Open({'i'});
    if ((head.key == "br" || head.key == "br/") && !head.hasValue && single) {
      Break();
      return true;
    }
    if (head.key == "color" && head.hasValue && single) {
      OpenTag t{'c'};
      if (!RichText::ParseColor(head.value, t.color)) return false;
      return Open(t);
    }
    if (head.key == "size" && head.hasValue && single) return Size(head.value);
    if (head.key == "sprite") return Sprite(attrs);
    return false;
  }

 private:
  bool Open(const OpenTag& t) {
    _open.push_back(t);
    Restyle();
    return true;
  }

  void Restyle() {
    // Replays the open tags from the base style, later ones winning, so closing an inner colour
    // brings back the outer one.
    _style = _base;
    for (const OpenTag& t : _open) {
      switch (t.kind) {
        case 'b': _style.bold = true; break;
        case 'i': _style.italic = true; break;
        case 'c': _style.color = t.color; break;
        case 's': _style.size = t.size; break;
        default: break;
      }
    }
  }

  bool Size(std::string_view v) {
    float size = 0.0f;
    // Relative sizes build on the current size and are stored as absolute ones: from 40, "150%"
    // gives 60, "+8" gives 48 and "36px" gives 36. SplitAttrs has refused empty values, so front()
    // and back() are valid.
    const float current = _style.size;
    if (v.back() == '%') {
      float pct = 0.0f;
      if (!ParseFloat(v.substr(0, v.size() - 1), pct)) return false;
      size = current * pct / 100.0f;
    } else if (v.front() == '+' || v.front() == '-') {
      float delta = 0.0f;
      if (!ParseFloat(v, delta)) return false;
      size = current + delta;
    } else {
      std::string_view num = v;
      if (num.size() > 2 && num.substr(num.size() - 2) == "px") num.remove_suffix(2);
      if (!ParseFloat(num, size)) return false;
    }
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(size > 0.0f) || size > 10000.0f) return false;
    OpenTag t{'s'};
    t.size = size;
    return Open(t);
  }

  bool Sprite(const std::vector<Attr>& attrs) {
    RichRun r;
    r.kind = RichRun::Kind::Sprite;
    r.style = _style;
    bool have = false;
    for (size_t i = 0; i < attrs.size(); ++i) {
      const Attr& a = attrs[i];
      const bool isMain = i == 0;
      if (isMain && !a.hasValue) continue;  // <sprite name="x"> or <sprite index=3>
      if (!a.hasValue) return false;
      if (!isMain && a.key != "index" && a.key != "name") continue;  // tint=1 and the like
      // A sprite is named once, so a second index or name refuses the tag.
      if (have) return false;
      int index = 0;
      // <sprite=3> is an index and <sprite=coin> a name, while name="3" stays a name even though
      // it is a number.
      if (a.key != "name" && ParseInt(a.value, index)) {
        if (index < 0) return false;
        r.spriteIndex = index;
      } else if (a.key == "index") {
        return false;
      } else {
        r.spriteName = std::string(a.value);
      }
      have = true;
    }
    if (!have) return false;
    _out.push_back(std::move(r));
    return true;
  }

  bool Close(const std::string& name) {
    char kind = 0;
    if (name == "b") {
      kind = 'b';
    } else if (name == "i") {
      kind = 'i';
    } else if (name == "color") {
      kind = 'c';
    } else if (name == "size") {
      kind = 's';
    } else {
      return false;
    }
    // Closes the innermost open tag of that kind, so tags may also close out of order.
    for (size_t i = _open.size(); i-- > 0;) {
      if (_open[i].kind != kind) continue;
      // In "<b><i>x</b>y</i>" the y stays italic, because only the bold entry is removed.
      _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(i));
      Restyle();
      return true;
    }
    return false;
  }

  RichStyle _base;
  RichStyle _style;
  std::vector<OpenTag> _open;
  std::vector<RichRun>& _out;
};

constexpr struct {
  const char* name;
  Color color;
} kNamedColors[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

}  // namespace

// Takes a colour name in any case or a '#' hex value, with surrounding spaces ignored. When it
// returns false, out is unchanged.
bool RichText::ParseColor(std::string_view value, Color& out) {
  value = Trim(value);
  if (value.empty()) return false;
  if (value.front() != '#') {
    const std::string name = Lower(value);
    for (const auto& nc : kNamedColors) {
      if (name == nc.name) {
        out = nc.color;
        return true;
      }
    }
    return false;
  }
  const std::optional<Color> parsed = Color::FromHex(value, true);
  if (!parsed) return false;
  out = *parsed;
  return true;
}

std::vector<RichRun> RichText::Parse(std::string_view text, const RichStyle& base, bool richText) {
  std::vector<RichRun> out;
  Parser parser(base, out);
  size_t literalStart = 0;
  size_t i = 0;
  auto flush = [&](size_t end) {
    // Literal text up to `end`, split at line breaks.
    size_t from = literalStart;
    for (size_t k = literalStart; k < end; ++k) {
      if (text[k] == '\n' || text[k] == '\r') {
        parser.Text(text.substr(from, k - from));
        // '\r' is dropped without a break of its own, so "\r\n" makes one line break.
        if (text[k] == '\n') parser.Break();
        from = k + 1;
      }
    }
    parser.Text(text.substr(from, end - from));
  };
  while (i < text.size()) {
    // With rich text off, no tag is looked for and the final flush handles everything, still
    // splitting at line breaks.
    if (!richText || text[i] != '<') {
      ++i;
      continue;
    }
    // A tag is '<', no '<' or line break inside, then '>'.
    size_t close = i + 1;
    while (close < text.size() && text[close] != '>' && text[close] != '<' && text[close] != '\n') ++close;
    // Only this '<' is passed over, and the scan goes on behind it: in "1 < 2 <b>x</b>" the first
    // '<' stays text and <b> is still found.
    if (close >= text.size() || text[close] != '>') {
      ++i;
      continue;
    }
    // The text before the tag must be added first, while the old style is still in force.
    flush(i);
    if (parser.Tag(text.substr(i + 1, close - i - 1))) {
      literalStart = close + 1;
    } else {
      literalStart = i;  // shown as written
      parser.Text(text.substr(i, close + 1 - i));
      literalStart = close + 1;
    }
    i = close + 1;
  }
  // Adds the text after the last tag; tags still open need no closing.
  flush(text.size());
  return out;
}

std::string RichText::PlainText(std::string_view text) {
  std::string out;
  // Sprites add nothing to the result, while refused tags remain because Parse returns them as
  // text.
  for (const RichRun& r : Parse(text, RichStyle{})) {
    if (r.kind == RichRun::Kind::Text) out += r.text;
    if (r.kind == RichRun::Kind::LineBreak) out += '\n';
  }
  return out;
}
