/*
 * Owns a scene's root objects as an ordered list and searches it by name or path. Ownership passes
 * in through AddRoot and back out through DetachRoot, which MoveToEnd uses to reorder a root
 * without destroying it.
 */
#include "Scene.h"

#include <algorithm>

#include "GameObject.h"

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  raw->SetParentRaw(nullptr);
  raw->SetSceneRecursive(this);
  _roots.push_back(std::move(obj));
  return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == obj; });
  if (it == _roots.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  _roots.erase(it);
  return out;
}

size_t Scene::IndexOf(const GameObject* obj) const {
  for (size_t i = 0; i < _roots.size(); ++i) {
    if (_roots[i].get() == obj) return i;
  }
  // An object that is not a root also gives 0, the same as the first root.
  return 0;
}

void Scene::MoveToEnd(GameObject* obj) {
  auto owned = DetachRoot(obj);
  if (owned) _roots.push_back(std::move(owned));
}

GameObject* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  // For "A/B/C" head is "A" and FindChild gets "B/C"; if that fails, the next root named "A" is
  // tried.
  std::string_view head = path.substr(0, slash);
  for (auto& r : _roots) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

void Scene::DestroyAll() {
  // Every root still exists while each one is torn down.
  for (auto& r : _roots) r->TearDown();
  // Free in reverse order of creation; OnDestroy has run for all of them already.
  while (!_roots.empty()) _roots.pop_back();
}
