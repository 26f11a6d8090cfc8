#include "RoutineScheduler.h"

#include <cstdio>
#include <cstdlib>

#include "Time.h"

// ---- awaitables: record the wait on the awaiting routine's promise ----

void Routine::promise_type::unhandled_exception() {
  std::fputs("routine: unhandled exception\n", stderr);
  std::abort();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::NextFrame;
  w.afterFrame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::Seconds;
  w.deadline = Time::timeAsDouble() + seconds;
  w.afterFrame = Time::frameCount();
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::SecondsRealtime;
  w.deadline = Time::unscaledTimeAsDouble() + seconds;
  w.afterFrame = Time::frameCount();
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::EndOfFrame;
  w.afterFrame = Time::frameCount() - 1;  // this very frame's end
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& w = h.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::Until;
  w.until = predicate;
  w.afterFrame = Time::frameCount();
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
  Clear();
  if (_current == this) _current = nullptr;
}

void RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  Routine::Handle h = routine.Release();
  ++_running;
  h.resume();
  --_running;
  if (h.done()) {
    h.destroy();
    return;
  }
  _entries.push_back({owner, h, false});
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : _entries) {
    if (e.owner == owner) e.stopped = true;
  }
  if (_running == 0) Sweep();
}

// Waits measured in time use a small tolerance so that, for example, 0.5 s at 60 frames
// per second ends on frame 30 and not on frame 31 because of float rounding.
bool RoutineScheduler::Ready(const Routine::Wait& w, bool endOfFrame) {
  constexpr double kEpsilon = 1e-5;
  if (Time::frameCount() <= w.afterFrame) return false;
  switch (w.kind) {
    case Routine::WaitKind::EndOfFrame: return endOfFrame;
    case Routine::WaitKind::NextFrame: return !endOfFrame;
    case Routine::WaitKind::Seconds: return !endOfFrame && Time::timeAsDouble() + kEpsilon >= w.deadline;
    case Routine::WaitKind::SecondsRealtime:
      return !endOfFrame && Time::unscaledTimeAsDouble() + kEpsilon >= w.deadline;
    case Routine::WaitKind::Until: return !endOfFrame && (!w.until || w.until());
  }
  return false;
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

void RoutineScheduler::ResumeUpdatePhase() { ResumePhase(false); }
void RoutineScheduler::ResumeEndOfFramePhase() { ResumePhase(true); }

void RoutineScheduler::ResumePhase(bool endOfFrame) {
  // Routines started during this phase were already run to their first wait; they are
  // appended past `n` and wait for a later frame.
  const size_t n = _entries.size();
  ++_running;
  for (size_t i = 0; i < n; ++i) {
    if (_entries[i].stopped) continue;
    Routine::Handle inner = Innermost(_entries[i].handle);
    if (!Ready(inner.promise().wait, endOfFrame)) continue;
    inner.resume();
    // `_entries` may have grown; re-index.
    if (_entries[i].handle.done()) _entries[i].stopped = true;
  }
  --_running;
  if (_running == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  // Compact first: destroying a frame runs destructors that may start or stop routines.
  std::vector<Routine::Handle> dead;
  size_t out = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].stopped) {
      dead.push_back(_entries[i].handle);
    } else {
      _entries[out++] = _entries[i];
    }
  }
  _entries.resize(out);
  for (auto h : dead) h.destroy();
}

void RoutineScheduler::Clear() {
  auto entries = std::move(_entries);
  _entries.clear();
  for (auto& e : entries) e.handle.destroy();
}
