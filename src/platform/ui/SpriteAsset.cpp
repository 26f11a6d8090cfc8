/*
 * Keeps one table of icon lists by name, filled from JSON files on first request or directly by
 * Register. Get looks in the table, and on a miss reads and parses the file and stores whatever
 * resulted, even an empty asset. IconAt and IndexOf then translate between positions and names
 * within one asset.
 */
#include "ui/SpriteAsset.h"
#include "core/JsonText.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/SceneManager.h"

namespace {
// Each asset has its own allocation, so references from Get survive later insertions. They end
// when Register replaces that name or Clear empties the table.
std::map<std::string, std::unique_ptr<SpriteAsset>, std::less<>>& Assets() {
  static std::map<std::string, std::unique_ptr<SpriteAsset>, std::less<>> assets;
  return assets;
}
}  // namespace

// The view points into the stored string, so it is valid only while icons stays unchanged.
std::string_view SpriteAsset::IconAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= icons.size()) return {};
  return icons[static_cast<size_t>(index)];
}

int SpriteAsset::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool SpriteAsset::Parse(const std::string& text, const std::string& source, SpriteAsset& out) {
  std::string parseError;
  const std::optional<nlohmann::json> parsed = JsonText::Parse(text, parseError);
  if (!parsed || !parsed->is_object()) {
    Log::Warning(source + ": " + (parsed ? std::string("not a JSON object") : parseError) + "; no inline icons");
    return false;
  }
  const nlohmann::json& j = *parsed;
  bool ok = true;
  if (j.contains("icons") && j["icons"].is_array()) {
    for (size_t i = 0; i < j["icons"].size(); ++i) {
      const auto& e = j["icons"][i];
      if (e.is_string()) {
        out.icons.push_back(e.get<std::string>());
      } else {
        Log::Warning(source + ": icons[" + std::to_string(i) + "] is not a sprite name; left empty");
        // The empty slot keeps later indices in step with the file: ["a", 5, "c"] still has "c" at
        // index 2.
        out.icons.emplace_back();
        ok = false;
      }
    }
  } else {
    Log::Warning(source + ": expected \"icons\": [names]");
    ok = false;
  }
  // A missing key keeps the default and is no error; a key of the wrong type also keeps it but
  // makes Parse return false.
  auto number = [&](const char* key, float& field) {
    if (!j.contains(key)) return;
    if (j[key].is_number()) {
      field = j[key].get<float>();
    } else {
      Log::Warning(source + ": '" + key + "' is not a number; default kept");
      ok = false;
    }
  };
  number("scale", out.scale);
  number("raise", out.raise);
  return ok;
}

const SpriteAsset& SpriteAsset::Get(const std::string& name) {
  auto& assets = Assets();
  auto it = assets.find(name);
  if (it != assets.end()) return *it->second;
  auto asset = std::make_unique<SpriteAsset>();
  const std::string path = FileSystem::Join(FileSystem::Join(SceneManager::assetsDir(), "ui/icons"), name + ".json");
  std::string text;
  std::string error;
  if (FileSystem::ReadText(path, text, error)) {
    // The result is ignored because Parse leaves the readable part in the asset, which is still
    // usable.
    Parse(text, path, *asset);
  } else {
    Log::Warning("sprite asset '" + name + "': " + error + "; no inline icons");
  }
  // Stored after a failure too, so later calls neither read the file nor log again.
  return *assets.emplace(name, std::move(asset)).first->second;
}

void SpriteAsset::Register(const std::string& name, SpriteAsset asset) {
  Assets()[name] = std::make_unique<SpriteAsset>(std::move(asset));
}

void SpriteAsset::Clear() { Assets().clear(); }
