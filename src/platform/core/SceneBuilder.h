#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneBuild.h"

// Builds objects from scene data and writes them back.
//
// A scene file: {"objects": [object, ...]}. An object:
//   {"name": "Hero", "tag": "Player", "layer": "Obstacle" | 10, "active": true,
//    "position": [x, y(, z)], "rotation": z | [x, y, z], "scale": s | [x, y(, z)],
//    "components": [{"type": "Rigidbody2D", "enabled": true, <declared fields>}, ...],
//    "children": [object, ...]}
// or a prefab instance: {"prefab": "Coin", <object keys to replace>, "children": [appended],
//    "components": [appended], "override": {"Child/Path": {"active": false, "Type": {fields}}}}
// ("" in override is the prefab's root). References are object paths: "/Root/Child"
// (absolute), "Child/Sub" or "../Other" (from the component's object), "prefab:Name".
class SceneBuilder {
 public:
  static std::unique_ptr<SceneBuild> BuildScene(const std::string& text, const std::string& source);
  // Expands prefab instances (recursively) into plain object data.
  static nlohmann::json Expand(const nlohmann::json& node, SceneBuild& build, const std::string& where, int depth = 0);
  // Builds one expanded object node, not live. Null on a fatal error (recorded in build).
  static std::unique_ptr<GameObject> BuildObject(const nlohmann::json& node, SceneBuild& build,
                                                 const std::string& parentPath);
  // Resolves references and bindings collected in the build.
  static void Resolve(SceneBuild& build);
  // Scene data of an object and its subtree (local transform values).
  static nlohmann::json WriteObject(const GameObject& obj, std::vector<GameObject*>* refTable);
  // A live-able copy of `original` (not yet live, not attached).
  static std::unique_ptr<GameObject> Copy(const GameObject& original);
  // Resolves an object path from `from` (null: absolute only) in the build and loaded scenes.
  static GameObject* ResolvePath(const std::string& path, GameObject* from, const SceneBuild* build);
};
