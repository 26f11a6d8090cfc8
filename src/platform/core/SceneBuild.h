#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "FieldVisitor.h"
#include "GameObject.h"

class SceneEvent;

// The result of building objects from scene data, before they go live: the roots, the
// references and bindings still to resolve, and every error with its place.
struct SceneBuild {
  struct PendingRef {
    RefSlot slot;
    nlohmann::json value;
    GameObject* from = nullptr;
    std::string where;
  };
  struct PendingEvent {
    SceneEvent* event = nullptr;
    GameObject* from = nullptr;
    std::string where;
  };

  std::string source;  // the file, for messages
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<std::string> errors;
  std::vector<PendingRef> refs;
  std::vector<PendingEvent> events;
  // For copies: the targets of {"$ref": n} and the original → copy map of the copied tree.
  const std::vector<GameObject*>* refTable = nullptr;
  std::unordered_map<const GameObject*, GameObject*> remap;

  // Roots by name (built on first use by path lookups).
  std::unordered_map<std::string, std::vector<GameObject*>> rootIndex;
  size_t rootIndexSize = static_cast<size_t>(-1);

  bool ok() const { return errors.empty(); }
  // The first error, and how many more there are.
  std::string message() const;
  void Error(const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); }
};
