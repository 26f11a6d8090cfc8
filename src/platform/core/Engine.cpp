#include "Engine.h"

#include "Component.h"
#include "GameObject.h"
#include "LocalClock.h"
#include "PrefabLibrary.h"
#include "Time.h"

// The frame, in order (the one place it is defined):
//   1. time advances (Time::BeginFrame): deltaTime = real frame time × timeScale; the local
//      clock (simulated in headless runs) advances by the real frame time
//   2. systems' BeginFrame: input events, replay
//   3. Start of every component enabled since the last frame
//   4. 0..n physics steps of 0.02 s from the accumulator of scaled time (capped by
//      Time::maximumDeltaTime); each: FixedUpdate of every component, then the systems'
//      FixedStep (the physics world step and its contact callbacks)
//   5. Start of components created during the physics steps, then Update of every component
//   6. routines waiting for a frame, a time or a condition
//   7. systems' AfterUpdate: tweens, skeletal animations, animators
//   8. LateUpdate of every component
//   9. systems' Draw
//  10. routines waiting for the end of the frame
//  11. the frame boundary: destruction that is due, then a pending scene load
//  12. systems' EndFrame
// Components run in the order they became live. A component added during a pass runs from
// the next pass on.

Engine::Engine() : _previous(_current) {
  _current = this;
  _routines.MakeCurrent();
  Time::Reset();
}

Engine::~Engine() {
  _scenes.DestroyAll();
  PrefabLibrary::Clear();
  _routines.Clear();
  _systems.clear();
  _current = _previous;
}

void Engine::RegisterComponent(Component* c) {
  c->_engineSlot = _components.size();
  _components.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
  // Slots are cleared now and compacted at the frame boundary, so passes in progress stay valid.
  const size_t i = c->_engineSlot;
  if (i < _components.size() && _components[i] == c) {
    _components[i] = nullptr;
    ++_freeSlots;
  }
  c->_engineSlot = static_cast<size_t>(-1);
}

void Engine::CompactComponents() {
  if (_freeSlots == 0) return;
  size_t out = 0;
  for (Component* c : _components) {
    if (c) {
      c->_engineSlot = out;
      _components[out++] = c;
    }
  }
  _components.resize(out);
  _freeSlots = 0;
}

void Engine::QueueStart(Component* c) { _pendingStarts.emplace_back(c); }

void Engine::RunStarts() {
  // Starts may enable further components; run until none is waiting.
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i].get();
    if (!c || c->_started || !c->isActiveAndEnabled()) continue;
    c->_started = true;
    c->Start();
  }
  // Those not started (disabled again) get queued again when next enabled.
  _pendingStarts.clear();
}

template <class Fn>
void Engine::ForEachRunning(Fn&& fn) {
  const size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (c && c->_started && c->_enabled && c->_enabledCalled && !c->_destroyed) fn(c);
  }
}

void Engine::RunFixedStep() {
  Time::BeginFixedStep();
  ForEachRunning([](Component* c) { c->FixedUpdate(); });
  for (auto& s : _systems) s->FixedStep();
  Time::EndFixedStep();
}

void Engine::Frame(double unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  LocalClock::Advance(unscaledDelta);
  for (auto& s : _systems) s->BeginFrame();
  RunStarts();

  double scaled = std::min<double>(Time::unscaledDeltaTime(), Time::maximumDeltaTime()) * Time::timeScale();
  _accumulator += scaled;
  const double step = Time::fixedDeltaTime();
  // A tiny tolerance keeps 1/60 s frames from drifting past a step by rounding.
  while (_accumulator + 1e-9 >= step) {
    _accumulator -= step;
    RunFixedStep();
  }
  if (_accumulator < 0.0) _accumulator = 0.0;

  RunStarts();
  ForEachRunning([](Component* c) { c->Update(); });
  _routines.ResumeUpdatePhase();
  for (auto& s : _systems) s->AfterUpdate();
  ForEachRunning([](Component* c) { c->LateUpdate(); });
  for (auto& s : _systems) s->Draw();
  _routines.ResumeEndOfFramePhase();
  RunBoundary();
  for (auto& s : _systems) s->EndFrame();
}

void Engine::ScheduleDestroy(GameObject* obj, double at) {
  _pendingDestroys.push_back({Handle<GameObject>(obj), {}, at});
}

void Engine::ScheduleDestroy(Component* c, double at) { _pendingDestroys.push_back({{}, Handle<Component>(c), at}); }

void Engine::RunBoundary() {
  // Destruction that is due. Handles read null once an object is freed, so an object destroyed
  // twice, or a component of a destroyed object, is skipped.
  const double now = Time::timeAsDouble() + 1e-6;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& d : _pendingDestroys) (d.at <= now ? due : later).push_back(std::move(d));
  _pendingDestroys = std::move(later);
  for (auto& d : due) {
    if (GameObject* g = d.object.get()) {
      g->TearDown();
      std::unique_ptr<GameObject> owned;
      if (g->parent()) {
        owned = g->parent()->DetachChild(g);
      } else if (g->scene()) {
        owned = g->scene()->DetachRoot(g);
      }
      owned.reset();
    } else if (Component* c = d.component.get()) {
      c->gameObject().RemoveComponentNow(c);
    }
  }
  _scenes.ProcessPending();
  CompactComponents();
}

void Engine::NotifySceneChanged() {
  for (auto& s : _systems) s->SceneChanged();
}

void Engine::SendApplicationPause(bool paused) {
  for (auto& s : _systems) s->ApplicationPause(paused);
  const size_t n = _components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}
