#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Handle.h"
#include "Transform.h"

class Component;
class Scene;

// A scene object: name, tag, layer, active flag, a transform, children and components.
// A GameObject owns its children and its components. Root objects are owned by their Scene.
// Objects built for a template (a prefab held in memory) are not live: none of their
// components receive lifecycle calls until a live copy is made with Instantiate.
class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates a live object in the active scene (under `parent` when given).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  const std::string& name() const { return _name; }
  void SetName(std::string n) { _name = std::move(n); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string t) { _tag = std::move(t); }
  bool CompareTag(std::string_view t) const { return _tag == t; }
  int layer() const { return _layer; }
  void SetLayer(int layer) {
    _layer = layer;
    ++_layerVersion;
  }
  unsigned layerVersion() const { return _layerVersion; }

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return _parent; }
  size_t childCount() const { return _children.size(); }
  GameObject* GetChild(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
  // A descendant by a '/'-separated path of names; null when absent.
  GameObject* FindChild(std::string_view path) const;
  // Moves this object under `parent` (null: to the root of its scene). By default keeps the world pose.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t siblingIndex() const;
  void SetAsLastSibling();
  // "/Root/Child/Leaf".
  std::string path() const;
  Scene* scene() const { return _scene; }
  GameObject* root();

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && _live) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : _children) {
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->_parent) {
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  LifeToken lifeToken() const { return _life; }

  // Lookups in the loaded scenes (the active one and the survive-load one).
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Destruction takes effect at the frame boundary, or after `delay` seconds of game time.
  static void Destroy(GameObject* obj, float delay = 0.0f);
  static void Destroy(Component* c, float delay = 0.0f);
  bool isDestroying() const { return _destroying; }

  // A live copy of `original` (a scene object or a template) with all its components and children.
  // References inside the copied tree point to the copy; the others keep their target.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                 GameObject* parent = nullptr);

  // Calls the operation of that name declared by the first component that has one
  // (animation events, bindings). False when no component declares it.
  bool SendMessage(std::string_view method, const std::string& arg = "", bool hasArg = false);

  // Marks a root object to survive scene loads (moves it to the survive-load scene).
  static void DontDestroyOnLoad(GameObject* obj);

  // ---- engine internals ----
  bool live() const { return _live; }
  // Adopts a detached child (used by loaders and Instantiate). Does not run lifecycle calls.
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void SetSceneRecursive(Scene* s);
  // Makes this tree live and runs Awake/OnEnable where active.
  void GoLive();
  // Recomputes active-in-hierarchy and runs OnEnable/OnDisable on change.
  void RefreshActive();
  void MarkLiveRecursive();
  // Runs OnDisable/OnDestroy over the tree; the caller then frees it.
  void TearDown();
  void SetParentRaw(GameObject* p) { _parent = p; }
  void MarkDestroying() { _destroying = true; }
  void RemoveComponentNow(Component* c);

 private:
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && _live) return;
    for (auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
  }
  bool ComputeActive() const;
  void DisableTree();
  void DestroyTree();

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  unsigned _layerVersion = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _live = false;
  bool _destroying = false;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  Transform _transform{*this};
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  LifeToken _life = std::make_shared<const char>('\0');
};
