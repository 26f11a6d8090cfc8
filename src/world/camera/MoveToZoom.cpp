/*
 * Compares the hero's position with the last one recorded, picks the zoom and layer goals from
 * that, then eases towards them in LateUpdate. Start records the camera size and the layer's
 * position and scale that the easing works from.
 */
#include "world/camera/MoveToZoom.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"

REGISTER_COMPONENT(MoveToZoom);

namespace {
// The clamp makes a long frame land on the goal instead of passing it.
float Ease(float value, float goal, float f) { return value + (goal - value) * std::clamp(f, 0.0f, 1.0f); }
Vector3 Ease(Vector3 value, Vector3 goal, float f) {
  return {Ease(value.x, goal.x, f), Ease(value.y, goal.y, f), Ease(value.z, goal.z, f)};
}
}  // namespace

void MoveToZoom::DeclareFields(FieldVisitor& v) {
  v.Field("_stickMan", _stickMan);
  v.Field("_parallax", _parallax);
  v.Field("_speed", _speed);
}

void MoveToZoom::Start() {
  _myCam.Reset(gameObject().GetComponent<Camera>());
  if (Camera* cam = _myCam.get()) _camSize = _targetSize = cam->orthographicSize();
  if (Transform* hero = _stickMan.get()) _oldPosition = hero->position();
  if (Transform* layer = _parallax.get()) {
    _beginParallax = layer->position();
    _beginScale = layer->localScale();
  }
}

void MoveToZoom::LateUpdate() {
  const float dt = Time::deltaTime();
  Transform* hero = _stickMan.get();
  Transform* layer = _parallax.get();
  const Vector3 moved = hero ? hero->position() - _oldPosition : Vector3{};
  // The old position is renewed only on movement, so slow drift adds up: at 0.000004 a frame, the
  // third frame passes the 0.00001 limit. A missing hero counts as still, which keeps the other
  // branch free of null.
  const bool still = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < kStillEpsilonSq;
  if (still) {
    _targetSize = kStillSize;
    if (layer) layer->SetLocalScale(Ease(layer->localScale(), _beginScale, dt));
  } else {
    _targetSize = kMovingSize;
    _oldPosition = hero->position();
    if (layer) {
      layer->SetLocalScale(Ease(layer->localScale(), _beginScale * kMovingScale, dt));
      const Vector3 goal{transform().position().x * _speed + _beginParallax.x, _beginParallax.y, _beginParallax.z};
      layer->SetPosition(Ease(layer->position(), goal, 2.0f * dt));
    }
  }
  // From 5 towards 6 with a dt of 0.02, the size becomes 5.04.
  _camSize = Ease(_camSize, _targetSize, 2.0f * dt);
  if (Camera* cam = _myCam.get()) cam->SetOrthographicSize(_camSize);
}
