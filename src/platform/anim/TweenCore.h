#pragma once
#include <functional>
#include <memory>
#include <string>

#include "anim/Ease.h"
#include "anim/Tween.h"

// The state of one tween, shared by its Tween handles and TweenManager. Engine internal:
// game code uses Tween. What the tween moves is given as three closures made by the
// factories: read the start values, set the value for an eased progress, set the end value.
class TweenCore {
 public:
  enum class State { Playing, Complete, Killed };

  // ---- what it moves (set by the factories) ----
  // Reads the start values; `relative`: the end value is an offset from the start.
  std::function<void(bool relative)> start;
  // Sets the value for an eased progress (0 = start, 1 = end; Back and Elastic overshoot).
  std::function<void(float eased)> apply;
  // Sets the exact end value.
  std::function<void()> applyEnd;

  // ---- settings ----
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  bool unscaledTime = false;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  std::string id;
  const void* target = nullptr;
  std::weak_ptr<const char> link;
  bool linked = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  bool paused = false;

  // Advances by dt seconds of its own clock (scaled or unscaled, chosen by the manager).
  void Advance(float dt);
  // complete: set the end value and run onComplete (when the link is alive) before stopping.
  void Kill(bool complete);

  State state() const { return _state; }
  bool active() const { return _state == State::Playing; }
  double elapsed() const { return _elapsed; }

 private:
  bool LinkAlive() const { return !linked || !link.expired(); }
  void Begin();
  void Finish();
  void Stop(State state);
  // Drops the closures once the tween is over (they may hold handles to this very tween).
  void ReleaseIfOver();

  State _state = State::Playing;
  double _delayElapsed = 0.0;
  double _elapsed = 0.0;
  bool _started = false;
  int _depth = 0;  // nesting of Advance/Kill calls (callbacks may call back in)
};
