#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Handle.h"

class Component;

// A list of operations to call, bound in scene data or added from code:
//   "onClick": [{"target": "/GameController", "method": "OnClickPlay"},
//               {"target": "../Panel", "method": "Animator.SetTrigger", "arg": "show"}]
// A target is an object path; the method is looked up on its components by name
// (optionally "Type.Method"). Bindings to destroyed objects are skipped.
class SceneEvent {
 public:
  struct Binding {
    std::string target;
    std::string method;
    std::string arg;
    bool hasArg = false;
    // Resolved after the scene is built.
    Handle<Component> component;
    std::function<void()> call;
  };

  void AddListener(std::function<void()> fn) { _listeners.push_back(std::move(fn)); }
  void RemoveAllListeners() { _listeners.clear(); }
  void Invoke() const;
  size_t listenerCount() const { return _listeners.size(); }

  std::vector<Binding>& bindings() { return _bindings; }
  const std::vector<Binding>& bindings() const { return _bindings; }

 private:
  std::vector<Binding> _bindings;
  std::vector<std::function<void()>> _listeners;
};
