#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameObject.h"

// A loaded scene: its root objects in order. The scene owns its roots.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
  size_t IndexOf(const GameObject* obj) const;
  void MoveToEnd(GameObject* obj);
  // A root by name, or an object by "/Root/Child" or "Root/Child" path.
  GameObject* Find(std::string_view path) const;
  // Runs OnDisable/OnDestroy over every object and frees them.
  void DestroyAll();

 private:
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};
