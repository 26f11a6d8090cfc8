#pragma once

// Frame and physics time. Values are in seconds. Set by the engine's loop.
// During a physics step, deltaTime reads as fixedDeltaTime.
class Time {
 public:
  static float deltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  static float unscaledDeltaTime() { return _unscaledDeltaTime; }
  static float fixedDeltaTime() { return _fixedDeltaTime; }
  static void SetFixedDeltaTime(float s) { _fixedDeltaTime = s > 0.0001f ? s : 0.0001f; }
  // Game time since start (scaled).
  static float time() { return static_cast<float>(_time); }
  static double timeAsDouble() { return _time; }
  static float unscaledTime() { return static_cast<float>(_unscaledTime); }
  static double unscaledTimeAsDouble() { return _unscaledTime; }
  static float fixedTime() { return static_cast<float>(_fixedTime); }
  static float realtimeSinceStartup() { return static_cast<float>(_unscaledTime); }
  // 0 freezes game time, game-time routines and tweens, and physics.
  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float s) { _timeScale = s < 0.0f ? 0.0f : s; }
  static long long frameCount() { return _frameCount; }
  static bool inFixedTimeStep() { return _inFixedStep; }
  // The largest frame time fed to the physics accumulator (guards against a spiral of steps).
  static float maximumDeltaTime() { return _maximumDeltaTime; }
  static void SetMaximumDeltaTime(float s) { _maximumDeltaTime = s; }

  // ---- engine internals ----
  static void BeginFrame(double unscaledDelta);
  static void BeginFixedStep() { _inFixedStep = true; }
  static void EndFixedStep();
  static void Reset();

 private:
  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline float _fixedDeltaTime = 0.02f;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline double _fixedTime = 0.0;
  static inline float _timeScale = 1.0f;
  static inline float _maximumDeltaTime = 0.1f;
  static inline long long _frameCount = 0;
  static inline bool _inFixedStep = false;
};
