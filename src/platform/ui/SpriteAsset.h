#pragma once
#include <string>
#include <string_view>
#include <vector>

// An ordered list of named vector sprites that rich text shows inline as <sprite=N>.
// Loaded once by name from assets/ui/icons/<name>.json:
//   {"icons": ["arrow_left", "arrow_right", "jump", "coin"], "scale": 1.1, "raise": 0.1}
// `scale` is the icon's side as a fraction of the font size (default 1), `raise` lifts the
// icon by a fraction of the font size (default 0.1). A missing or bad file is logged once and
// reads as an empty list (its icons are then left out of the text).
class SpriteAsset {
 public:
  std::vector<std::string> icons;
  float scale = 1.0f;
  float raise = 0.1f;

  // The sprite name at `index`; empty when out of range.
  std::string_view IconAt(int index) const;
  // The index of `name`, or -1.
  int IndexOf(std::string_view name) const;

  // The asset of that name (loaded on first use, then kept). Never null.
  static const SpriteAsset& Get(const std::string& name);
  // Defines or replaces an asset in memory (tests, code-built assets).
  static void Register(const std::string& name, SpriteAsset asset);
  // Parses the file format above; `source` names the text in messages. False on bad data
  // (what could be read is kept in `out`).
  static bool Parse(const std::string& text, const std::string& source, SpriteAsset& out);
  static void Clear();
};
