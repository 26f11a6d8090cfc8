#pragma once
#include <functional>
#include <string>

#include "anim/AnimationEvent.h"

class Animation;

// One animation playing (or queued) on a track of an AnimationState. Owned by the state;
// a pointer returned by the state stays valid until the Update that follows the delivery
// of the entry's End notice. Do not keep it longer.
//
// Callbacks (any may be empty; each may start other animations):
//   Start     the entry became the current one of its track
//   Event     an event key was passed
//   Complete  the end of the animation was reached: once for a non-looping entry, at the end
//             of every loop for a looping one (at most once per Update)
//   End       the entry was replaced, cleared or discarded; the last call it receives
class TrackEntry {
 public:
  using Callback = std::function<void(TrackEntry&)>;
  using EventCallback = std::function<void(TrackEntry&, const AnimationEvent&)>;

  // Null for an empty entry (SetEmptyAnimation), which animates nothing.
  const Animation* animation() const { return _animation; }
  const std::string& animationName() const;
  int trackIndex() const { return _trackIndex; }

  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  // Multiplies the state's time for this entry; 0 freezes it.
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  // Seconds of crossfade from the previous pose. Settable until the entry starts mixing.
  float mixDuration() const { return _mixDuration; }
  void SetMixDuration(float seconds) {
    _mixDuration = seconds > 0.0f ? seconds : 0.0f;
    _mixDurationSet = true;
  }
  float mixTime() const { return _mixTime; }

  // Seconds played since the entry became current (after time scales).
  float trackTime() const { return _trackTime; }
  // The time within the animation: wrapped for a loop, held at the end for a once entry.
  float AnimationTime() const;
  float AnimationDuration() const;
  // A once entry reached its end, or a looping one finished a loop.
  bool IsComplete() const { return _completedLoops > 0; }
  int completedLoops() const { return _completedLoops; }

  Callback Start;
  EventCallback Event;
  Callback Complete;
  Callback End;

 private:
  friend class AnimationState;

  const Animation* _animation = nullptr;
  int _trackIndex = 0;
  bool _loop = false;
  float _timeScale = 1.0f;
  float _mixDuration = 0.0f;
  bool _mixDurationSet = false;
  float _mixTime = 0.0f;
  float _trackTime = 0.0f;
  float _startAt = 0.0f;  // queued: previous entry's track time at which this one starts
  int _completedLoops = 0;
  bool _ended = false;
  bool _dropPending = false;  // ended by a callback: its undelivered Event/Complete notices are dropped
};
