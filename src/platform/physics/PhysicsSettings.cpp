/*
 * Holds the physics settings, with the layer collision matrix and named materials, and reads them
 * from JSON. LoadFile reads the text and hands it to FromText, which starts from the defaults and
 * replaces them key by key; a bad entry is logged and skipped without losing the rest. Layer names
 * are only collected during parsing and reach LayerMask when ApplyLayerNames is called.
 */
#include "physics/PhysicsSettings.h"
#include "core/JsonText.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/FileSystem.h"
#include "core/GameObject.h"
#include "core/JsonValues.h"
#include "core/LayerMask.h"
#include "core/Log.h"
#include "core/SceneManager.h"

using nlohmann::json;

// Each row is a bit mask for one layer; with all bits set, every pair collides until it is
// cleared.
PhysicsSettings::PhysicsSettings() { _matrix.fill(0xFFFFFFFFu); }

static bool ValidLayer(int l) { return l >= 0 && l < LayerMask::kCount; }

bool PhysicsSettings::LayersCollide(int a, int b) const {
  // Keeps both the row index and the shift in range; an invalid layer collides with nothing.
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (_matrix[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  // The matrix is kept symmetric, so the order of the two layers never matters to a reader.
  // Clearing (3, 5) clears bit 5 in row 3 and bit 3 in row 5; with a == b both writes touch the
  // same bit.
  const uint32_t bitB = 1u << b;
  const uint32_t bitA = 1u << a;
  if (collide) {
    _matrix[static_cast<size_t>(a)] |= bitB;
    _matrix[static_cast<size_t>(b)] |= bitA;
  } else {
    _matrix[static_cast<size_t>(a)] &= ~bitB;
    _matrix[static_cast<size_t>(b)] &= ~bitA;
  }
}

uint32_t PhysicsSettings::CollisionMask(int layer) const {
  return ValidLayer(layer) ? _matrix[static_cast<size_t>(layer)] : 0u;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsSettings::FindMaterial(const std::string& name) const {
  auto it = _materials.find(name);
  return it == _materials.end() ? nullptr : it->second;
}

void PhysicsSettings::AddMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  if (!material) return;
  // A material with a name already in use replaces the earlier one; holders of the old shared
  // pointer keep the old material.
  _materials[material->name()] = std::move(material);
}

void PhysicsSettings::ApplyLayerNames() const {
  for (const auto& [layer, name] : _layerNames) LayerMask::SetLayerName(layer, name);
}

std::string PhysicsSettings::DefaultPath() {
  return FileSystem::Join(SceneManager::assetsDir(), "config/physics.json");
}

namespace {
// A layer given by number or by name (the file's own names first, then the built-in ones).
int LayerOf(const json& v, const std::vector<std::pair<int, std::string>>& names) {
  // Returns -1 for anything that is not a valid layer. If the file maps "8" to "Enemy", both 8 and
  // "Enemy" give 8; if a name occurs twice, the first entry wins.
  if (v.is_number_integer()) {
    int l = v.get<int>();
    return ValidLayer(l) ? l : -1;
  }
  if (!v.is_string()) return -1;
  const std::string s = v.get<std::string>();
  for (const auto& [layer, name] : names) {
    if (name == s) return layer;
  }
  // The file's names are not in LayerMask yet at this point, which is why `names` is searched
  // separately.
  return LayerMask::NameToLayer(s);
}

// Leaves `out` alone when the key is absent or has the wrong type, so the default stays. The
// result tells whether a value was read.
bool ReadBool(const json& doc, const char* key, bool& out, const std::string& source) {
  if (!doc.contains(key)) return false;
  if (!doc[key].is_boolean()) {
    Log::Warning(source + ": '" + key + "' must be true or false; keeping " + (out ? "true" : "false"));
    return false;
  }
  out = doc[key].get<bool>();
  return true;
}

void ReadIterations(const json& doc, const char* key, int& out, const std::string& source) {
  if (!doc.contains(key)) return;
  const json& v = doc[key];
  // The type check comes first because get<int> throws on a string. A value written as 8.0 is
  // refused, since JSON for Modern C++ stores it as a float.
  if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > 100) {
    Log::Warning(source + ": '" + key + "' must be a whole number from 1 to 100; keeping " + std::to_string(out));
    return;
  }
  out = v.get<int>();
}
}  // namespace

PhysicsSettings PhysicsSettings::FromText(const std::string& text, const std::string& source) {
  PhysicsSettings s;
  std::string parseError;
  const std::optional<json> parsed = JsonText::Parse(text, parseError);
  if (!parsed) {
    Log::Warning(source + ": " + parseError + "; using default physics settings");
    return s;
  }
  const json& doc = *parsed;
  if (!doc.is_object()) {
    Log::Warning(source + ": expected an object; using default physics settings");
    return s;
  }
  static const char* const kKnown[] = {"comment",
                                       "gravity",
                                       "layers",
                                       "ignore",
                                       "queriesHitTriggers",
                                       "queriesStartInColliders",
                                       "autoSyncTransforms",
                                       "velocityIterations",
                                       "positionIterations",
                                       "materials"};
  // Unknown keys are only reported, which brings typing mistakes to light. "comment" counts as
  // known but is never read, so a file can carry a note.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    bool known = false;
    for (const char* k : kKnown) known = known || it.key() == k;
    if (!known) Log::Warning(source + ": unknown key '" + it.key() + "' ignored");
  }
  if (doc.contains("gravity")) {
    auto g = JsonValues::ToVector2(doc["gravity"]);
    if (g && std::isfinite(g->x) && std::isfinite(g->y)) {
      s.gravity = *g;
    } else {
      Log::Warning(source + ": 'gravity' must be [x, y]; keeping (0, -9.81)");
    }
  }
  if (doc.contains("layers")) {
    const json& layers = doc["layers"];
    if (!layers.is_object()) {
      Log::Warning(source + ": 'layers' must be {\"number\": \"name\", ...}");
    } else {
      for (auto it = layers.begin(); it != layers.end(); ++it) {
        int layer = -1;
        try {
          size_t used = 0;
          layer = std::stoi(it.key(), &used);
          // stoi stops at the first character that is not a digit, so "8abc" would pass as 8;
          // comparing the 1 character used with the length of 5 rejects it. Text without a number,
          // or one too large for int, throws and also ends as -1.
          if (used != it.key().size()) layer = -1;
        } catch (const std::exception&) {
          layer = -1;
        }
        if (!ValidLayer(layer) || !it.value().is_string() || it.value().get<std::string>().empty()) {
          Log::Warning(source + ": layer entry '" + it.key() + "' must map a number 0..31 to a name; skipped");
          continue;
        }
        s._layerNames.emplace_back(layer, it.value().get<std::string>());
      }
    }
  }
  // Has to come after "layers", because pairs may use the names defined there.
  if (doc.contains("ignore")) {
    const json& ignore = doc["ignore"];
    if (!ignore.is_array()) {
      Log::Warning(source + ": 'ignore' must be a list of [layer, layer] pairs");
    } else {
      for (const json& pair : ignore) {
        // Anything but a two-element array gives -1 for both layers, so a malformed pair and an
        // unknown layer end in the same warning.
        const int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0], s._layerNames) : -1;
        const int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1], s._layerNames) : -1;
        if (a < 0 || b < 0) {
          Log::Warning(source + ": ignore entry " + pair.dump() + " does not name two known layers; skipped");
          continue;
        }
        s.SetLayersCollide(a, b, false);
      }
    }
  }
  ReadBool(doc, "queriesHitTriggers", s.queriesHitTriggers, source);
  ReadBool(doc, "queriesStartInColliders", s.queriesStartInColliders, source);
  ReadBool(doc, "autoSyncTransforms", s.autoSyncTransforms, source);
  ReadIterations(doc, "velocityIterations", s.velocityIterations, source);
  ReadIterations(doc, "positionIterations", s.positionIterations, source);
  if (doc.contains("materials")) {
    const json& mats = doc["materials"];
    if (!mats.is_object()) {
      Log::Warning(source + ": 'materials' must be {\"name\": {\"friction\": f, \"bounciness\": b}, ...}");
    } else {
      for (auto it = mats.begin(); it != mats.end(); ++it) {
        const json& m = it.value();
        // A value left out keeps its default: {"friction": 0.1} gets the default bounciness.
        float friction = PhysicsMaterial2D::kDefaultFriction;
        float bounciness = PhysicsMaterial2D::kDefaultBounciness;
        bool ok = m.is_object();
        if (ok && m.contains("friction")) {
          ok = m["friction"].is_number() && m["friction"].get<float>() >= 0.0f;
          if (ok) friction = m["friction"].get<float>();
        }
        if (ok && m.contains("bounciness")) {
          ok = m["bounciness"].is_number() && m["bounciness"].get<float>() >= 0.0f;
          if (ok) bounciness = m["bounciness"].get<float>();
        }
        // One bad value drops the whole material, so it is not added with a mix of given and
        // default numbers.
        if (!ok) {
          Log::Warning(source + ": material '" + it.key() +
                       "' needs non-negative 'friction' and 'bounciness'; skipped");
          continue;
        }
        s.AddMaterial(std::make_shared<PhysicsMaterial2D>(it.key(), friction, bounciness));
      }
    }
  }
  return s;
}

PhysicsSettings PhysicsSettings::LoadFile(const std::string& path) {
  std::string text;
  std::string error;
  // An unreadable file is not fatal: the caller gets the defaults and a warning is logged.
  if (!FileSystem::ReadText(path, text, error)) {
    Log::Warning("physics settings: " + error + "; using defaults (gravity (0, -9.81), every layer collides)");
    return PhysicsSettings{};
  }
  return FromText(text, path);
}
