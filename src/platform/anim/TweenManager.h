#pragma once
#include <memory>
#include <string_view>
#include <vector>

class TweenCore;

// Runs every tween. One process-wide instance; the engine ticks it once per frame after the
// behaviours' updates and routines (see TweenSystem), with the frame's game (scaled) and
// real (unscaled) time. Tweens made or killed from inside a tween's callbacks are safe:
// new ones start at the next Update, killed ones are dropped after the current pass.
class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Instance();

  // Seconds of this frame in game time (0 while the time scale is 0) and in real time.
  void Update(float scaledDeltaTime, float unscaledDeltaTime);

  // Kills every active tween whose target is `target` (a Transform for Transform tweens);
  // complete: each jumps to its end and runs its completion callback first. Returns how many.
  int Kill(const void* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Active tweens, including those waiting for their first update.
  int activeCount() const;

  // ---- engine internals ----
  void Add(std::shared_ptr<TweenCore> core);

 private:
  template <class Pred>
  int KillMatching(Pred pred, bool complete);
  void Compact();

  std::vector<std::shared_ptr<TweenCore>> _running;
  std::vector<std::shared_ptr<TweenCore>> _added;  // made since the last Update began
  bool _updating = false;
};
