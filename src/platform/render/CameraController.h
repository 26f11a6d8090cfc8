#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"

class Camera;
class FieldVisitor;
class Transform;

// A named screen shake: `amplitude` in world units, `frequency` in shakes per second,
// `duration` in seconds of game time. The shake eases out to rest by its end.
struct ShakePreset {
  std::string name;
  float amplitude = 0.2f;
  float frequency = 15.0f;
  float duration = 0.4f;
  void DeclareFields(FieldVisitor& v);
};

// Moves its camera after the first of its follow targets and shakes it.
//
// Following: each frame (after every Update, in game time) the camera's x and y move towards
// the first target's position + `offset` by exponential smoothing: a fraction
// 1 − e^(−smoothing·dt) of the remaining distance per frame, separately for x and y (a
// smoothing of 0 freezes that axis; a negative one snaps). With `useBounds` the shown area
// stays inside boundsMin..boundsMax (centred where the area is smaller than the view). The
// camera's z is left alone. Further targets are kept in the list for callers that swap them
// but are not followed. A destroyed target reads as absent: the camera stays put.
//
// Shaking: Shake(name) or Shake(index) starts a preset; overlapping shakes add up. The shake
// is an offset of the camera's view (Camera::shakeOffset), not a move of its transform.
//
// Scene fields: "targets" (object list), "smoothing" (per second, x and y), "offset",
// "snapOnStart", "useBounds", "boundsMin", "boundsMax", "shakePresets" (list of {name,
// amplitude, frequency, duration}; defaults "small", "medium", "big").
// Scene operations: "Shake" (argument: a preset name or index), "StopShaking".
class CameraController : public Component {
  COMPONENT(CameraController)

 public:
  CameraController();

  // The controller on the main camera's object, else the first enabled one; may be null.
  static CameraController* main();

  const std::vector<Handle<Transform>>& targets() const { return _targets; }
  // The followed target; null when the list is empty or its object is gone.
  Transform* firstTarget() const;
  // Replaces the first target (adds it when the list is empty); null clears the first entry.
  void SetFirstTarget(Transform* target);
  void AddTarget(Transform* target);
  void RemoveTarget(Transform* target);
  void ClearTargets() { _targets.clear(); }
  // Jumps to the followed target at once (after a teleport or a respawn).
  void CenterOnTarget();

  Vector2 smoothing() const { return _smoothing; }
  void SetSmoothing(Vector2 perSecond) { _smoothing = perSecond; }
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 o) { _offset = o; }
  void SetBounds(Vector2 min, Vector2 max);
  void ClearBounds() { _useBounds = false; }

  const std::vector<ShakePreset>& shakePresets() const { return _presets; }
  // Starts the preset of that index or name; unknown ones are logged once and ignored.
  void Shake(int presetIndex);
  void Shake(std::string_view presetName);
  void Shake(float amplitude, float frequency, float duration);
  void StopShaking();
  bool isShaking() const { return !_shakes.empty(); }
  // The current shake offset in world units.
  Vector2 shakeOffset() const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct ActiveShake {
    ShakePreset preset;
    float elapsed = 0.0f;
  };
  Camera* camera() const;
  Vector2 Goal(Vector2 from) const;
  Vector2 ClampToBounds(Vector2 center) const;

  std::vector<Handle<Transform>> _targets;
  Vector2 _smoothing{6.0f, 4.0f};
  Vector2 _offset{};
  bool _snapOnStart = true;
  bool _useBounds = false;
  Vector2 _boundsMin{-100.0f, -100.0f};
  Vector2 _boundsMax{100.0f, 100.0f};
  std::vector<ShakePreset> _presets;
  std::vector<ActiveShake> _shakes;
  std::set<std::string, std::less<>> _reported;
};
