/*
 * Keeps the tree of scene objects and drives the lifecycle of their components. An object is
 * attached to a parent or scene first and goes live afterwards; from then on RefreshActive
 * compares the computed active state with the stored one and sends Awake, OnEnable or OnDisable on
 * a change. The per-component flags _awoken, _enabledCalled and _destroyed are set before the
 * matching callback, so callbacks may re-enter this code without being sent twice. Removal runs in
 * two steps: Destroy schedules it with the engine, and TearDown sends the final callbacks before
 * the tree is freed.
 */
#include "GameObject.h"

#include <algorithm>

#include "Component.h"
#include "Engine.h"
#include "FieldVisitor.h"
#include "SceneBuilder.h"
#include "Log.h"
#include "Scene.h"
#include "Time.h"

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then own components; lifecycle calls have run in TearDown already.
  _children.clear();
  _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = nullptr;
  if (parent) {
    raw = parent->AdoptChild(std::move(obj));
  } else {
    Engine* e = Engine::Current();
    if (!e || !e->scenes().activeScene()) {
      Log::Error("GameObject::Create: no active scene");
      return nullptr;
    }
    raw = e->scenes().activeScene()->AddRoot(std::move(obj));
  }
  // Under a parent that is not live, such as a template, the new object stays dormant too.
  if (!parent || parent->live()) raw->GoLive();
  return raw;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Before the object is live only the flag is stored; GoLive takes it into account later.
  if (_live) RefreshActive();
}

bool GameObject::ComputeActive() const { return _activeSelf && (!_parent || _parent->_activeInHierarchy); }

void GameObject::RefreshActive() {
  const bool now = ComputeActive();
  // The children depend only on this state and their own flags, so when it is unchanged nothing
  // below can have changed either.
  if (now == _activeInHierarchy) {
    return;
  }
  // Stored before the callbacks, because AddComponent and the children's ComputeActive read it. A
  // component added during Awake is thus woken at once by AddComponent, and the loop below finds
  // its flags already set.
  _activeInHierarchy = now;
  Engine* e = Engine::Current();
  if (now) {
    // Parent first: Awake (the first time), then OnEnable, component by component.
    for (size_t i = 0; i < _components.size(); ++i) {
      // Callbacks may grow the list and move its storage, hence the index loop and the plain
      // pointer, which stays valid because the component itself does not move.
      Component* c = _components[i].get();
      if (c->_destroyed) continue;
      if (!c->_awoken) {
        c->_awoken = true;
        if (e) e->RegisterComponent(c);
        c->Awake();
        if (!_activeInHierarchy) return;  // Awake deactivated us
      }
      if (c->_enabled && !c->_enabledCalled) {
        c->_enabledCalled = true;
        c->OnEnable();
        // Start is queued only while it has not run, so enabling an object again repeats OnEnable
        // but not Start.
        if (!c->_started && e) e->QueueStart(c);
        // The nested RefreshActive has already sent OnDisable and visited the children, so going
        // on would enable components of an inactive object.
        if (!_activeInHierarchy) return;
      }
    }
  } else {
    for (size_t i = 0; i < _components.size(); ++i) {
      Component* c = _components[i].get();
      if (e) e->routines().StopAll(c);
      if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
      }
    }
  }
  // Runs after this object's own components in both directions. If this object turned off, a child
  // with its own flag on turns off as well, while a child that was already off returns early.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void GameObject::GoLive() {
  if (_live) return;
  _live = true;
  // The whole tree is marked live before the first callback, so an Awake that activates a child or
  // adds a component to it gets the normal live behaviour.
  for (auto& ch : _children) ch->MarkLiveRecursive();
  // Starting from false lets RefreshActive see a change when the object should be active.
  _activeInHierarchy = false;
  RefreshActive();
}

void GameObject::MarkLiveRecursive() {
  _live = true;
  _activeInHierarchy = false;
  for (auto& ch : _children) ch->MarkLiveRecursive();
}

// The destructor makes no lifecycle calls, so a live tree freed without this would miss its
// OnDisable and OnDestroy.
void GameObject::TearDown() {
  // Every OnDisable in the tree runs before any OnDestroy, parents before children.
  DisableTree();
  DestroyTree();
}

void GameObject::DisableTree() {
  Engine* e = Engine::Current();
  _destroying = true;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (e) e->routines().StopAll(c);
    if (c->_enabledCalled) {
      c->_enabledCalled = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->DisableTree();
  _activeInHierarchy = false;
}

void GameObject::DestroyTree() {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    // A component that never had Awake gets no OnDestroy. It is still marked destroyed below,
    // which keeps RefreshActive from waking it later.
    if (c->_awoken && !c->_destroyed) {
      c->_destroyed = true;
      c->OnDestroy();
    }
    c->_destroyed = true;
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->DestroyTree();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  // On an inactive or dormant object the component just waits; RefreshActive sends its Awake when
  // the object first becomes active.
  if (_live && _activeInHierarchy) {
    Engine* e = Engine::Current();
    raw->_awoken = true;
    if (e) e->RegisterComponent(raw);
    raw->Awake();
    // Checked again because Awake may have disabled the component, deactivated the object, or
    // switched it off and on, in which case OnEnable has already been sent.
    if (raw->_enabled && _activeInHierarchy && !raw->_enabledCalled) {
      raw->_enabledCalled = true;
      raw->OnEnable();
      if (e) e->QueueStart(raw);
    }
  }
  return raw;
}

void GameObject::RemoveComponentNow(Component* c) {
  auto it = std::find_if(_components.begin(), _components.end(), [&](auto& p) { return p.get() == c; });
  if (it == _components.end()) return;
  Engine* e = Engine::Current();
  if (e) e->routines().StopAll(c);
  if (c->_enabledCalled) {
    c->_enabledCalled = false;
    c->OnDisable();
  }
  if (c->_awoken && !c->_destroyed) {
    c->_destroyed = true;
    c->OnDestroy();
  }
  // OnDestroy may have changed the list.
  it = std::find_if(_components.begin(), _components.end(), [&](auto& p) { return p.get() == c; });
  if (it != _components.end()) _components.erase(it);
}

// Walks one name at a time from this object. Empty parts and "." are skipped, so "/A//B" equals
// "A/B" and an empty path gives the object itself; ".." above a root gives null. Among siblings of
// the same name the first wins, with no return to the others if the rest of the path fails there.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (head.empty() || head == ".") continue;
    if (head == "..") {
      cur = cur->_parent;
      if (!cur) return nullptr;
      continue;
    }
    const GameObject* next = nullptr;
    for (auto& ch : cur->_children) {
      if (ch->_name == head) {
        next = ch.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  // The walk starts at newParent itself, so making an object its own parent is refused too. A
  // cycle would leave the tree owning itself and make path() recurse without end.
  for (GameObject* p = newParent; p; p = p->_parent) {
    if (p == this) {
      Log::Warning("SetParent: '" + path() + "' cannot become a child of its own descendant");
      return;
    }
  }
  // Taken before detaching, since DetachChild clears the parent link.
  const Vector3 worldPos = _transform.position();
  const Quaternion worldRot = _transform.rotation();
  const Vector3 worldScale = _transform.lossyScale();

  std::unique_ptr<GameObject> self;
  if (_parent) {
    self = _parent->DetachChild(this);
  } else if (_scene) {
    self = _scene->DetachRoot(this);
  }
  if (!self) {
    Log::Error("SetParent: '" + _name + "' has no owner");
    return;
  }
  if (newParent) {
    newParent->AdoptChild(std::move(self));
  } else {
    Scene* target = _scene;
    if (!target) {
      if (Engine* e = Engine::Current()) target = e->scenes().activeScene();
    }
    if (!target) {
      Log::Error("SetParent: no scene to hold '" + _name + "'");
      return;  // unreachable in a running engine; the object is leaked rather than freed mid-call
    }
    target->AddRoot(std::move(self));
  }
  if (worldPositionStays) {
    _transform.SetPosition(worldPos);
    _transform.SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3{1, 1, 1};
    // Per axis, a world scale of 6 under a parent scale of 2 gives a local scale of 3. A parent
    // scale of 0 cannot be divided out, so the world value is used as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    _transform.SetLocalScale(
        {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
  }
  // The new ancestors may differ in active state from the old ones, so callbacks can run here,
  // after the pose is final.
  if (_live) RefreshActive();
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->_parent = this;
  // The new parent may belong to another scene, so the whole subtree has to follow.
  raw->SetSceneRecursive(_scene);
  _children.push_back(std::move(child));
  return raw;
}

// Hands ownership to the caller, or returns null if the object is not a direct child. The scene
// pointer and the live and active flags stay as they were.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  _children.erase(it);
  out->_parent = nullptr;
  return out;
}

void GameObject::SetSceneRecursive(Scene* s) {
  _scene = s;
  for (auto& ch : _children) ch->SetSceneRecursive(s);
}

size_t GameObject::siblingIndex() const {
  if (_parent) {
    for (size_t i = 0; i < _parent->_children.size(); ++i) {
      if (_parent->_children[i].get() == this) return i;
    }
    return 0;
  }
  return _scene ? _scene->IndexOf(this) : 0;
}

void GameObject::SetAsLastSibling() {
  if (GameObject* parent = _parent) {
    // DetachChild clears _parent (this object's own), so the parent is kept aside first.
    auto owned = parent->DetachChild(this);
    if (owned) {
      // Parent and scene are the same as before, so restoring the link is enough and no lifecycle
      // calls are due.
      owned->_parent = parent;
      parent->_children.push_back(std::move(owned));
    }
  } else if (_scene) {
    _scene->MoveToEnd(this);
  }
}

std::string GameObject::path() const {
  if (!_parent) return "/" + _name;
  return _parent->path() + "/" + _name;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->_parent) g = g->_parent;
  return g;
}

static void CollectTag(const GameObject& g, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
  // Cuts off the whole subtree, so tagged objects below an inactive or dying parent are not found.
  if (!g.activeInHierarchy() || g.isDestroying()) return;
  if (g.CompareTag(tag)) {
    out.push_back(const_cast<GameObject*>(&g));
    if (firstOnly) return;
  }
  for (size_t i = 0; i < g.childCount(); ++i) {
    CollectTag(*g.GetChild(i), tag, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

static std::vector<GameObject*> FindTagged(std::string_view tag, bool firstOnly) {
  std::vector<GameObject*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  // The active scene comes first, so FindWithTag prefers its objects over those that survive
  // loads.
  for (Scene* s : {e->scenes().activeScene(), e->scenes().persistentScene()}) {
    if (!s) continue;
    for (auto& r : s->roots()) {
      CollectTag(*r, tag, out, firstOnly);
      if (firstOnly && !out.empty()) return out;
    }
  }
  return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto v = FindTagged(tag, true);
  return v.empty() ? nullptr : v.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) { return FindTagged(tag, false); }

GameObject* GameObject::Find(std::string_view path) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Scene* s : {e->scenes().activeScene(), e->scenes().persistentScene()}) {
    if (!s) continue;
    if (GameObject* g = s->Find(path)) return g;
  }
  return nullptr;
}

void GameObject::Destroy(GameObject* obj, float delay) {
  if (!obj) return;
  Engine* e = Engine::Current();
  if (!e) return;
  if (delay <= 0.0f) {
    if (obj->_destroying) return;
    // Marked at once so that repeated calls are ignored and tag lookups skip the object, though
    // its memory stays until the engine carries out the request. A delayed request leaves it
    // unmarked and findable meanwhile.
    obj->_destroying = true;
  }
  e->ScheduleDestroy(obj, Time::timeAsDouble() + std::max(0.0f, delay));
}

void GameObject::Destroy(Component* c, float delay) {
  if (!c) return;
  if (Engine* e = Engine::Current()) e->ScheduleDestroy(c, Time::timeAsDouble() + std::max(0.0f, delay));
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  Engine* e = Engine::Current();
  if (!e) return;
  // Scenes own only roots, so a call on a child moves the entire tree it belongs to.
  GameObject* r = obj->root();
  Scene* from = r->_scene;
  Scene* to = e->scenes().persistentScene();
  if (!from || from == to) return;
  auto owned = from->DetachRoot(r);
  if (owned) to->AddRoot(std::move(owned));
}

static GameObject* PlaceCopy(std::unique_ptr<GameObject> copy, GameObject* parent) {
  if (!copy) return nullptr;
  if (parent) return parent->AdoptChild(std::move(copy));
  Engine* e = Engine::Current();
  if (!e || !e->scenes().activeScene()) {
    Log::Error("Instantiate: no active scene");
    return nullptr;
  }
  return e->scenes().activeScene()->AddRoot(std::move(copy));
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  auto copy = SceneBuilder::Copy(original);
  if (!copy) return nullptr;
  copy->SetName(original.name() + "(Clone)");
  GameObject* raw = PlaceCopy(std::move(copy), parent);
  if (raw && (!parent || parent->live())) raw->GoLive();
  return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    GameObject* parent) {
  auto copy = SceneBuilder::Copy(original);
  if (!copy) return nullptr;
  copy->SetName(original.name() + "(Clone)");
  GameObject* raw = PlaceCopy(std::move(copy), parent);
  if (!raw) return nullptr;
  // Set after placement, because the parent affects the world pose, and before GoLive, so that
  // Awake already sees the final position and rotation.
  raw->transform().SetPosition(position);
  raw->transform().SetRotation(rotation);
  if (!parent || parent->live()) raw->GoLive();
  return raw;
}

bool GameObject::SendMessage(std::string_view method, const std::string& arg, bool hasArg) {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    MethodFinder finder(method);
    c->DeclareFields(finder);
    // With an argument, the form that takes one is preferred; if the component has only the plain
    // form, that runs and the argument is dropped. Without an argument the plain form comes first,
    // and otherwise the other one receives the given text, empty by default.
    if (hasArg && finder.foundArg) {
      finder.foundArg(arg);
      // Returning straight after the call means the component list is not touched again, even if
      // the operation changed it.
      return true;
    }
    if (finder.found) {
      finder.found();
      return true;
    }
    if (finder.foundArg) {
      finder.foundArg(arg);
      return true;
    }
  }
  return false;
}
