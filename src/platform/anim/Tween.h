#pragma once
#include <functional>
#include <memory>
#include <string>

#include "anim/Ease.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/Vector2.h"
#include "core/Vector3.h"

class Component;
class GameObject;
class Transform;
class TweenCore;

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops run forth and back
};

// A tween: a value moving from where it is to an end value over a duration, on an ease,
// after an optional delay, then a completion callback. Tweens are made by the factories
// below and run by TweenManager, ticked once per frame after the behaviours' updates.
//
//   Tween::Scale(transform(), {0.9f, 0.9f, 1}, 0.1f);
//   Tween::Move(coin, target, 0.5f).SetEase(Ease::InBack).SetDelay(d).OnComplete([this] { ... });
//   Tween::To([&] { return camera.size(); }, [&](float v) { camera.SetSize(v); }, 3.5f, 2).SetLink(camera);
//
// A Tween value is a handle: copies refer to the same tween; it may be kept to Kill it or
// ask whether it still runs, also after it ended (an empty or ended handle is inactive and
// Kill does nothing). The manager keeps running tweens alive; nobody needs to keep a handle.
//
// Semantics:
// - Start values are read when the tween starts, i.e. at its first update after the delay.
// - Time: game (scaled) time by default, so time scale 0 holds the tween and its delay;
//   SetUpdate(true) runs it on unscaled time. A negative delay counts as none.
// - A tween made during the manager's update (in a completion callback) starts at the next.
// - At the end the exact end value is set, then OnComplete runs, once.
// - A zero duration ends on the next update.
// - Tweens on a Transform are linked to its GameObject and target the Transform (for
//   TweenManager::Kill). A tween whose linked object is destroyed stops silently, without
//   its callback. Getter/setter tweens have no link unless SetLink is called; their
//   callbacks must stay valid while the tween runs.
class Tween {
 public:
  Tween() = default;  // an empty handle

  // ---- on a Transform (the Transform's GameObject must be alive when called) ----
  // World position.
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  // Local position.
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  // Local scale, to a vector or to (s, s, s).
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration);
  // Euler angles in degrees, each axis the shortest way round (350 to 10 passes 0).
  // The end angles are set as given.
  static Tween Rotate(Transform& t, Vector3 toEuler, float duration);
  static Tween LocalRotate(Transform& t, Vector3 toEuler, float duration);
  // The local scale springs out by `punch` and settles back where it was, swinging
  // `vibrato` times; elasticity 0..1 is how far it swings past the rest scale.
  static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

  // ---- through a getter and a setter ----
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                         float duration);
  static Tween ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                         float duration);
  static Tween ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
  // An integer from `from` to `to`: onStep receives the rounded value whenever it changes
  // (the first update reports it too), and its last call is exactly `to`.
  static Tween Int(int from, int to, float duration, std::function<void(int)> onStep);

  // ---- settings (chainable; meant before the tween starts) ----
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // true: unscaled (real) time, running through time scale 0.
  Tween& SetUpdate(bool unscaledTime);
  // loops: how many times to play (-1: forever; 0 and 1 play once).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is start + the given end value (read when the tween starts).
  Tween& SetRelative(bool relative = true);
  Tween& SetId(std::string id);
  // What TweenManager::Kill(target) matches; never dereferenced.
  Tween& SetTarget(const void* target);
  // Stops the tween silently once the owner of the token is destroyed.
  Tween& SetLink(const GameObject& owner);
  Tween& SetLink(const Component& owner);
  Tween& SetLink(const LifeToken& token);
  Tween& OnComplete(std::function<void()> callback);
  // Called after every update that moved the value.
  Tween& OnUpdate(std::function<void()> callback);

  // ---- control ----
  // complete: jump to the end value and run OnComplete first.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // Not yet ended, killed or stopped by its link.
  bool IsActive() const;
  // Active and not paused (also while waiting out its delay).
  bool IsPlaying() const;
  // Ended by reaching its end (or by Kill(true)).
  bool IsComplete() const;
  float duration() const;
  // Seconds played, after the delay, over all loops.
  float elapsed() const;
  const void* target() const;

  bool operator==(const Tween& o) const { return _core == o._core; }

 private:
  friend class TweenManager;
  explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}
  static Tween Make(std::shared_ptr<TweenCore> core);

  std::shared_ptr<TweenCore> _core;
};
