/*
 * Switches a component on and off, and ties its registration and routines to the current Engine.
 * SetEnabled records the flag at once but calls OnEnable or OnDisable only while the object is
 * live and active; a component that has not started goes to Engine::QueueStart, and Start follows
 * from that queue.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"

Component::~Component() {
  if (Engine* e = Engine::Current()) {
    if (_awoken) e->UnregisterComponent(this);
    e->routines().StopAll(this);
  }
}

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& t) const { return _gameObject->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->live() && _gameObject->activeInHierarchy() && !_destroyed;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_gameObject || !_gameObject->live() || !_gameObject->activeInHierarchy() || _destroyed) return;
  if (enabled) {
    if (!_enabledCalled) {
      // Set before OnEnable runs, so a SetEnabled(false) made inside it still reaches OnDisable.
      // RunStarts checks isActiveAndEnabled again and skips the Start queued below.
      _enabledCalled = true;
      OnEnable();
      if (!_started) {
        if (Engine* e = Engine::Current()) e->QueueStart(this);
      }
    }
  } else if (_enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
}

void Component::StartCoroutine(Routine routine) {
  Engine* e = Engine::Current();
  if (!e || !isActiveAndEnabled()) {
    // Routines cannot run on an inactive object; the frame is dropped.
    return;
  }
  e->routines().Start(this, std::move(routine));
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}
