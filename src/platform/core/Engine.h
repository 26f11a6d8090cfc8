#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineSystem.h"
#include "Handle.h"
#include "RoutineScheduler.h"
#include "SceneManager.h"

class Component;
class GameObject;

// The running engine: time, the live components, routines, scenes and systems.
// One instance is current at a time (the program's, or a test's).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return _current; }

  // Runs one frame with the given real frame time in seconds. See Engine.cpp for the order.
  void Frame(double unscaledDelta);

  // Systems run in the order added. The engine owns them.
  template <class T>
  T* AddSystem(std::unique_ptr<T> s) {
    T* raw = s.get();
    _systems.push_back(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : _systems) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  SceneManager& scenes() { return _scenes; }
  RoutineScheduler& routines() { return _routines; }

  // ---- engine internals ----
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void QueueStart(Component* c);
  void ScheduleDestroy(GameObject* obj, double atGameTime);
  void ScheduleDestroy(Component* c, double atGameTime);
  // Runs the frame boundary: due destructions, then a pending scene load.
  void RunBoundary();
  void NotifySceneChanged();
  void SendApplicationPause(bool paused);
  size_t componentCount() const { return _components.size() - _freeSlots; }

 private:
  void RunStarts();
  void RunFixedStep();
  template <class Fn>
  void ForEachRunning(Fn&& fn);
  void CompactComponents();

  struct PendingDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double at = 0.0;
  };

  RoutineScheduler _routines;
  SceneManager _scenes;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  std::vector<Component*> _components;  // live components in registration order; null = free
  size_t _freeSlots = 0;
  std::vector<Handle<Component>> _pendingStarts;
  std::vector<PendingDestroy> _pendingDestroys;
  double _accumulator = 0.0;
  Engine* _previous = nullptr;
  static inline Engine* _current = nullptr;
};
