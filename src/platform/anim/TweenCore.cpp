/*
 * Plays one tween, from waiting out its delay to its end. Advance moves the clock, reads the start
 * values once through Begin, then applies the eased progress or hands over to Finish. Kill ends it
 * early, through Finish or silently through Stop. Both entry points release the closures last, at
 * the outermost call.
 */
#include "anim/TweenCore.h"

#include <cmath>

namespace {

// Keeps the core alive and counts the nesting while its closures run.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
  ~DepthGuard() { --_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& _depth;
};

}  // namespace

void TweenCore::Begin() {
  if (_started) return;
  _started = true;
  if (start) start(relative);
}

void TweenCore::Advance(float dt) {
  if (_state != State::Playing || paused) return;
  {
    DepthGuard guard(_depth);
    if (!LinkAlive()) {
      Stop(State::Killed);
    } else {
      // A NaN, infinite or negative frame time counts as 0, so the clock cannot run backwards.
      double step = std::isfinite(dt) && dt > 0.0f ? dt : 0.0;
      bool running = true;
      if (delay > 0.0f && _delayElapsed < delay) {
        _delayElapsed += step;
        if (_delayElapsed < delay) {
          running = false;
        } else {
          // With a delay of 0.5, 0.48 waited and a step of 0.05, the remaining 0.03 is played at
          // once.
          step = _delayElapsed - delay;  // what is left of this frame after the delay
        }
      }
      if (running) {
        Begin();
        _elapsed += step;
        double d = duration;
        if (d <= 0.0 || loops == 0 || (loops > 0 && _elapsed >= d * loops)) {
          Finish();
        } else {
          double loopIndex = std::floor(_elapsed / d);
          auto t = static_cast<float>((_elapsed - loopIndex * d) / d);
          // Odd legs run backwards: with duration 2 and 3.5 elapsed, the leg is 1 and t goes from
          // 0.75 to 0.25.
          if (loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) t = 1.0f - t;
          if (apply) apply(EaseEvaluate(ease, t));
          // The setter may have killed this tween, hence the second look at the state.
          if (onUpdate && _state == State::Playing) onUpdate();
        }
      }
    }
  }
  ReleaseIfOver();
}

void TweenCore::Kill(bool complete) {
  if (_state != State::Playing) return;
  {
    DepthGuard guard(_depth);
    if (complete && LinkAlive()) {
      Begin();
      Finish();
    } else {
      Stop(State::Killed);
    }
  }
  ReleaseIfOver();
}

void TweenCore::Finish() {
  // A yoyo that ran an even number of legs ends where it started.
  bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  if (backAtStart) {
    if (apply) apply(0.0f);
  } else if (applyEnd) {
    applyEnd();
  }
  std::function<void()> update = onUpdate;
  std::function<void()> complete = std::move(onComplete);
  onComplete = nullptr;
  // Set before the callbacks run, so a Kill from inside them returns at once.
  _state = State::Complete;
  if (update) update();
  if (complete) complete();
}

void TweenCore::Stop(State state) { _state = state; }

void TweenCore::ReleaseIfOver() {
  // A callback may kill its own tween; dropping the closures then would destroy the one still
  // running.
  if (_depth > 0 || _state == State::Playing) return;
  start = nullptr;
  apply = nullptr;
  applyEnd = nullptr;
  onComplete = nullptr;
  onUpdate = nullptr;
}
