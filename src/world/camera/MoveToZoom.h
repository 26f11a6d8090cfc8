#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector3.h"

class Camera;
class Transform;

// On a level camera: zooms out to size 6 while the hero moves and back to 5 while it stands
// (exponential easing, 2 × dt a frame), and eases a background layer: to 0.9 of its scale and
// along with the camera's x (× `_speed`) while the hero moves, back to its scale while it
// stands. Runs after every frame's updates, so it has the last word on the camera's size.
//
// Units: world units, seconds.
// Scene fields: "_stickMan" (the hero), "_parallax" (a background layer, may be absent),
// "_speed" (how far the layer follows the camera's x).
class MoveToZoom : public Component {
  COMPONENT(MoveToZoom)

 public:
  static constexpr float kStillSize = 5.0f;
  static constexpr float kMovingSize = 6.0f;
  static constexpr float kMovingScale = 0.9f;
  static constexpr float kStillEpsilonSq = 1e-10f;

  float camSize() const { return _camSize; }
  float targetSize() const { return _targetSize; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Handle<Transform> _stickMan;
  Handle<Transform> _parallax;
  float _speed = 0.0f;
  Vector3 _oldPosition;
  Vector3 _beginParallax;
  Vector3 _beginScale{1.0f, 1.0f, 1.0f};
  float _camSize = 5.0f;
  float _targetSize = 5.0f;
  Handle<Camera> _myCam;
};
