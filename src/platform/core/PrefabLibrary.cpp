/*
 * Loads prefabs by name in two cached stages: Data reads and expands the JSON, and Template builds
 * an object from it for Instantiate to copy. Both stages remember failure as well as success, so a
 * file isn't read or built again until Clear. Entries live in a std::map, whose references stay
 * valid when other prefabs are added during a load.
 */
#include "PrefabLibrary.h"
#include "core/JsonText.h"

#include <map>
#include <memory>
#include <set>

#include "Engine.h"
#include "FileSystem.h"
#include "GameObject.h"
#include "Log.h"
#include "SceneBuilder.h"
#include "SceneManager.h"

using nlohmann::json;

namespace {
struct Entry {
  bool loaded = false;
  std::string error;
  json data;
  std::unique_ptr<GameObject> templ;
  bool templTried = false;
};
std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}
// Names whose load is in progress; meeting one again inside its own load means a cycle.
std::set<std::string>& Loading() {
  static std::set<std::string> loading;
  return loading;
}
bool ValidName(const std::string& name) {
  // Prefab names are file names inside the prefab folder, in sub-folders by "/" ("ui/Shop"):
  // no empty part, no "..", no absolute path.
  if (name.empty() || name.find("..") != std::string::npos) return false;
  if (name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) return false;
  for (char c : name) {
    if (c == '\\' || c == '\0') return false;
  }
  return true;
}
}  // namespace

const json* PrefabLibrary::Data(const std::string& name, std::string& error) {
  // Checked before the map is touched, so a bad name leaves no entry behind.
  if (!ValidName(name)) {
    error = "bad prefab name '" + name + "'";
    return nullptr;
  }
  Entry& e = Entries()[name];
  if (!e.loaded) {
    if (Loading().count(name)) {
      // Not stored in the entry, because the outer load of this name is still running and will
      // record its own result.
      error = "prefab '" + name + "' contains itself";
      return nullptr;
    }
    Loading().insert(name);
    const std::string path = FileSystem::Join(SceneManager::assetsDir(), "prefabs/" + name + ".json");
    std::string text;
    std::string err;
    if (!FileSystem::ReadText(path, text, err)) {
      e.error = "prefab '" + name + "' not found (" + err + ")";
    } else {
      try {
        std::string parseError;
        const std::optional<json> parsed = JsonText::Parse(text, parseError);
        const json raw = parsed ? *parsed : json();
        SceneBuild build;
        build.source = path;
        if (!parsed) {
          e.error = path + ": " + parseError;
        } else if (!raw.is_object()) {
          e.error = path + ": expected an object";
        } else {
          const bool named = raw.contains("name") && raw["name"].is_string();
          // Messages name the object by its "name" field if that is a string, otherwise by the
          // prefab's name.
          e.data = SceneBuilder::Expand(raw, build,
                                        path + ": object '/" + (named ? raw["name"].get<std::string>() : name) + "'");
          if (!build.ok()) e.error = build.message();
        }
      } catch (const json::parse_error& ex) {
        e.error = path + ": not valid JSON: " + ex.what();
      } catch (const json::exception& ex) {
        e.error = path + ": malformed data: " + ex.what();
      }
    }
    Loading().erase(name);
    // Set on failure too, so a missing file is reported from e.error without another read.
    e.loaded = true;
  }
  if (!e.error.empty()) {
    error = e.error;
    return nullptr;
  }
  return &e.data;
}

GameObject* PrefabLibrary::Template(const std::string& name) {
  std::string err;
  const json* data = Data(name, err);
  if (!data) {
    // Logged on each call for bad data, whereas a build failure below is logged just once.
    Log::Error(err);
    return nullptr;
  }
  Entry& e = Entries()[name];
  if (!e.templTried) {
    // Set before building, so a failed build keeps returning null instead of being retried.
    e.templTried = true;
    SceneBuild build;
    build.source = "prefab '" + name + "'";
    auto obj = SceneBuilder::BuildObject(*data, build, "");
    if (obj && build.ok()) {
      // Resolve works on the whole build, so the object moves into roots first and is taken back
      // out only if no error was recorded.
      build.roots.push_back(std::move(obj));
      SceneBuilder::Resolve(build);
      if (build.ok()) e.templ = std::move(build.roots.front());
    }
    if (!build.ok()) Log::Error(build.message());
  }
  return e.templ.get();
}

GameObject* PrefabLibrary::Instantiate(const std::string& name, GameObject* parent) {
  GameObject* t = Template(name);
  return t ? GameObject::Instantiate(*t, parent) : nullptr;
}

// Destroys the templates and data, so pointers obtained from Template or Data dangle afterwards.
void PrefabLibrary::Clear() {
  Entries().clear();
  Loading().clear();
}
