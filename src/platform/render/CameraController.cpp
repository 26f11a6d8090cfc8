/*
 * Moves a camera's object towards its first target and shakes the picture on request. Each
 * LateUpdate works out a goal from target, offset and bounds, eases the transform towards it, ages
 * the running shakes and hands their sum to the Camera as an offset. As the shake never enters the
 * transform, the follow motion does not chase it. Shakes come from presets, by number or name, or
 * from direct values, and several can run at once.
 */
#include "CameraController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"

REGISTER_COMPONENT(CameraController);

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Exponential easing that does not depend on the frame rate: rate 5 over 0.1 s covers 1 - e^-0.5,
// about 39% of the way, the same as two steps of 0.05 s. A negative rate jumps to the goal and 0
// holds the axis still.
float Approach(float from, float to, float rate, float dt) {
  if (rate < 0.0f) return to;
  if (rate == 0.0f || dt <= 0.0f) return from;
  return from + (to - from) * (1.0f - std::exp(-rate * dt));
}
}  // namespace

void ShakePreset::DeclareFields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("amplitude", amplitude);
  v.Field("frequency", frequency);
  v.Field("duration", duration);
}

CameraController::CameraController()
    : _presets{{"small", 0.1f, 18.0f, 0.25f}, {"medium", 0.25f, 15.0f, 0.45f}, {"big", 0.5f, 12.0f, 0.8f}} {}

// The main camera's controller wins; otherwise the first active one in the order the cameras were
// enabled.
CameraController* CameraController::main() {
  if (Camera* cam = Camera::main()) {
    if (auto* c = cam->gameObject().GetComponent<CameraController>(); c && c->isActiveAndEnabled()) return c;
  }
  for (Camera* cam : Camera::allCameras()) {
    if (auto* c = cam->gameObject().GetComponent<CameraController>(); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

void CameraController::DeclareFields(FieldVisitor& v) {
  v.Field("targets", _targets);
  v.Field("smoothing", _smoothing);
  v.Field("offset", _offset);
  v.Field("snapOnStart", _snapOnStart);
  v.Field("useBounds", _useBounds);
  v.Field("boundsMin", _boundsMin);
  v.Field("boundsMax", _boundsMax);
  v.Field("shakePresets", _presets);
  v.MethodArg("Shake", [this](const std::string& arg) {
    int index = 0;
    auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), index);
    // The number must use up the whole text: "2" picks a preset by index, while "2x" is looked up
    // as a name.
    if (ec == std::errc() && end == arg.data() + arg.size()) {
      Shake(index);
    } else {
      Shake(std::string_view(arg));
    }
  });
  v.Method("StopShaking", [this] { StopShaking(); });
}

Camera* CameraController::camera() const { return gameObject().GetComponent<Camera>(); }

Transform* CameraController::firstTarget() const { return _targets.empty() ? nullptr : _targets.front().get(); }

// Replaces only the first entry and leaves other targets in place. Passing null empties that entry
// without moving the next one up, so following stops.
void CameraController::SetFirstTarget(Transform* target) {
  if (_targets.empty()) {
    if (target) _targets.emplace_back(target);
    return;
  }
  _targets.front().Reset(target);
}

void CameraController::AddTarget(Transform* target) {
  if (target) _targets.emplace_back(target);
}

void CameraController::RemoveTarget(Transform* target) {
  // Handles whose object is gone are swept out along with the requested target.
  std::erase_if(_targets, [target](const Handle<Transform>& h) { return h.get() == target || !h.get(); });
}

void CameraController::SetBounds(Vector2 min, Vector2 max) {
  // Corners may come in any order; sorting per axis keeps min at or below max, as ClampToBounds
  // expects.
  _boundsMin = {std::min(min.x, max.x), std::min(min.y, max.y)};
  _boundsMax = {std::max(min.x, max.x), std::max(min.y, max.y)};
  _useBounds = true;
}

Vector2 CameraController::ClampToBounds(Vector2 c) const {
  if (!_useBounds) return c;
  const Camera* cam = camera();
  const float halfH = cam ? cam->orthographicSize() : 5.0f;
  const float halfW = cam ? halfH * cam->aspect() : halfH * 16.0f / 9.0f;
  auto clampAxis = [](float v, float lo, float hi, float half) {
    // Bounds no larger than the view cannot fill it, so the view is centred on them: 0 to 8 with
    // half size 5 gives 4. This also keeps the clamp limits below in order. For 0 to 20 the centre
    // stays within 5 to 15.
    if (hi - lo <= 2.0f * half) return (lo + hi) * 0.5f;
    return std::clamp(v, lo + half, hi - half);
  };
  return {clampAxis(c.x, _boundsMin.x, _boundsMax.x, halfW), clampAxis(c.y, _boundsMin.y, _boundsMax.y, halfH)};
}

Vector2 CameraController::Goal(Vector2 from) const {
  const Transform* t = firstTarget();
  // Without a target the position comes back unclamped; LateUpdate applies the bounds itself in
  // that case.
  if (!t) return from;
  const Vector3 p = t->position();
  return ClampToBounds(Vector2{p.x, p.y} + _offset);
}

void CameraController::CenterOnTarget() {
  Transform& self = transform();
  const Vector3 p = self.position();
  const Vector2 g = Goal({p.x, p.y});
  self.SetPosition({g.x, g.y, p.z});
}

void CameraController::Start() {
  // Skips the easing, so the view does not glide in from where the camera was placed.
  if (_snapOnStart && firstTarget()) CenterOnTarget();
}

void CameraController::LateUpdate() {
  const float dt = Time::deltaTime();
  Transform& self = transform();
  const Vector3 p = self.position();
  if (firstTarget()) {
    const Vector2 goal = Goal({p.x, p.y});
    self.SetPosition({Approach(p.x, goal.x, _smoothing.x, dt), Approach(p.y, goal.y, _smoothing.y, dt), p.z});
  } else if (_useBounds) {
    // With no target the bounds take effect at once, without easing.
    const Vector2 c = ClampToBounds({p.x, p.y});
    self.SetPosition({c.x, c.y, p.z});
  }
  for (ActiveShake& s : _shakes) s.elapsed += dt;
  // Runs before the offset is summed, so a preset with duration 0 is gone before shakeOffset would
  // divide by it.
  std::erase_if(_shakes, [](const ActiveShake& s) { return s.elapsed >= s.preset.duration; });
  // Also set when no shake is left, which returns the offset to zero after the last one ends.
  if (Camera* cam = camera()) cam->SetShakeOffset(shakeOffset());
}

void CameraController::OnDisable() {
  _shakes.clear();
  if (Camera* cam = camera()) cam->SetShakeOffset({});
}

void CameraController::Shake(int presetIndex) {
  if (presetIndex < 0 || presetIndex >= static_cast<int>(_presets.size())) {
    std::string key = std::to_string(presetIndex);
    // The mark keeps number 3 apart from a preset named "3" in the shared set, so each gets its
    // own single warning.
    key.insert(key.begin(), '#');
    if (_reported.insert(key).second) {
      Log::Warning("camera ", gameObject().path(), ": no shake preset number ", presetIndex);
    }
    return;
  }
  _shakes.push_back({_presets[static_cast<size_t>(presetIndex)], 0.0f});
}

void CameraController::Shake(std::string_view presetName) {
  for (const ShakePreset& p : _presets) {
    if (p.name == presetName) {
      _shakes.push_back({p, 0.0f});
      return;
    }
  }
  if (_reported.insert(std::string(presetName)).second) {
    Log::Warning("camera " + gameObject().path() + ": no shake preset named \"" + std::string(presetName) + "\"");
  }
}

void CameraController::Shake(float amplitude, float frequency, float duration) {
  // Written as a negated test so that NaN is refused along with zero and negative durations.
  if (!(duration > 0.0f)) return;
  _shakes.push_back({{"", amplitude, frequency, duration}, 0.0f});
}

void CameraController::StopShaking() {
  _shakes.clear();
  if (Camera* cam = camera()) cam->SetShakeOffset({});
}

Vector2 CameraController::shakeOffset() const {
  Vector2 sum{};
  for (const ActiveShake& s : _shakes) {
    // The strength fades with the square of the time left: amplitude 0.5 halfway through has k =
    // 0.5 and envelope 0.25, so each axis stays within 0.125. The sines are zero at the start, so
    // a shake begins without a jump.
    const float k = 1.0f - std::clamp(s.elapsed / s.preset.duration, 0.0f, 1.0f);
    const float envelope = k * k;
    const float ph = kTwoPi * s.preset.frequency * s.elapsed;
    // Two unrelated rates keep the motion from tracing a line.
    sum += Vector2{std::sin(ph), std::sin(ph * 1.31f) * std::cos(ph * 0.47f)} * (s.preset.amplitude * envelope);
  }
  return sum;
}
