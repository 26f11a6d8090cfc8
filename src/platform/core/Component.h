#pragma once
#include <string>
#include <vector>

#include "Handle.h"
#include "Routine.h"

class GameObject;
class Transform;
class FieldVisitor;
class Collider2D;
struct Collision2D;

// A behaviour attached to a GameObject. The object owns it.
//
// Lifecycle (the engine calls these; see Engine.cpp for the frame order):
//   Awake       once, when the component becomes live (its object is live), even if disabled,
//               but only once the object is active in the hierarchy.
//   OnEnable    each time it becomes enabled and its object active in the hierarchy.
//   Start       once, before its first Update, at the start of the first frame it is enabled.
//   FixedUpdate every physics step (0.02 s of game time) while enabled.
//   Update      every frame while enabled.
//   LateUpdate  every frame after all Updates, routines, tweens and animations.
//   OnDisable   when disabled, when the object or a parent is deactivated, and before OnDestroy.
//   OnDestroy   when it or its object is destroyed (at the frame boundary, or after a delay).
// Routines started by a component stop when its object is deactivated or destroyed.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (and live).
  bool isActiveAndEnabled() const;

  // The registered type name (set by REGISTER_COMPONENT); "" for unregistered types.
  virtual const char* TypeName() const { return ""; }
  // Declares the fields a scene file may set, and the operations scenes may bind (buttons, events).
  virtual void DeclareFields(FieldVisitor&) {}

  // Routines owned by this component.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  LifeToken lifeToken() const { return _life; }

  // Physics callbacks, delivered after each physics step to every component of the collider's object.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  // The application lost focus or went to the background (true), or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Start has run (the component has been through its first frame).
  bool started() const { return _started; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentRunner;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyed = false;
  size_t _engineSlot = static_cast<size_t>(-1);  // index in the engine's live list
  LifeToken _life = std::make_shared<const char>('\0');
};

template <class T>
Handle<T> MakeHandle(T* p) {
  return Handle<T>(p);
}
