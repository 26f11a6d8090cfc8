#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/Sprite.h"

// The named vector sprites of the game, read from every `<assets>/sprites/*.json` file
// (format: docs/sprites.md). Loaded on the first lookup; a sprite file with mistakes is
// reported with its file, sprite and shape and the rest of it still loads. A later
// definition of a name replaces an earlier one (files load in name order).
class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();

  // The sprite of that name, or null (logged once per name) when there is none.
  const Sprite* Find(std::string_view name);
  // Like Find, but neither loads nor logs.
  const Sprite* Peek(std::string_view name) const;
  bool Has(std::string_view name) { return Find(name) != nullptr; }

  // Loads every *.json of a folder; false when the folder is missing or a file had errors.
  bool LoadFolder(const std::string& folder);
  bool LoadFile(const std::string& path);
  // Loads sprites from a document; `source` names it in messages. False on any error.
  bool LoadText(const std::string& jsonText, const std::string& source);

  // Loads the assets' sprite folder unless something was loaded already.
  void EnsureLoaded();
  std::vector<std::string> Names() const;
  size_t size() const { return _sprites.size(); }
  // Forgets every sprite; the next Find loads the assets folder again.
  void Clear();
  // Bumped whenever sprites are added or forgotten, so renderers re-resolve their names.
  unsigned generation() const { return _generation; }
  // Messages of the last loads (also logged).
  const std::vector<std::string>& errors() const { return _errors; }

 private:
  void Error(const std::string& message);
  bool ParseSprite(const std::string& name, const nlohmann::json& node, const std::string& source,
                   const nlohmann::json& palette, const nlohmann::json& defaults);
  bool ParseShape(const nlohmann::json& node, const std::string& where, const nlohmann::json& palette,
                  const nlohmann::json& defaults, SpriteShape& out);

  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
  std::set<std::string, std::less<>> _reported;
  std::vector<std::string> _errors;
  bool _loaded = false;
  unsigned _generation = 1;
};
