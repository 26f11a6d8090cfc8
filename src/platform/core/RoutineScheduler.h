#pragma once
#include <vector>

#include "Routine.h"

class Component;

// Runs every started routine. Owns the coroutine frames. Resumes them in start order:
// ResumeUpdatePhase after the frame's updates, ResumeEndOfFramePhase after drawing.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler* Current() { return _current; }
  void MakeCurrent() { _current = this; }

  // Runs the routine up to its first wait and keeps it if it has not ended.
  void Start(Component* owner, Routine routine);
  // Stops every routine of the owner (frames are destroyed, or after they yield if running).
  void StopAll(const Component* owner);
  void ResumeUpdatePhase();
  void ResumeEndOfFramePhase();
  void Clear();
  size_t count() const { return _entries.size(); }

 private:
  struct Entry {
    Component* owner = nullptr;
    Routine::Handle handle;
    bool stopped = false;
  };
  void ResumePhase(bool endOfFrame);
  static bool Ready(const Routine::Wait& w, bool endOfFrame);
  static Routine::Handle Innermost(Routine::Handle h);
  void Sweep();

  std::vector<Entry> _entries;
  int _running = 0;  // nesting depth of resumes in progress
  static inline RoutineScheduler* _current = nullptr;
};
