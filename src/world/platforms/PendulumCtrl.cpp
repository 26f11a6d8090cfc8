/*
 * Redraws a two-point line every frame from the pivot to the swinging weight; it reads the
 * weight's position and leaves the motion alone.
 */
#include "world/platforms/PendulumCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/LineRenderer.h"

REGISTER_COMPONENT(PendulumCtrl);

void PendulumCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_transPendulum", _transPendulum);
  v.Field("_line", _line);
}

void PendulumCtrl::Awake() {
  if (!_line) _line.Reset(gameObject().GetComponent<LineRenderer>());
}

void PendulumCtrl::Update() {
  LineRenderer* line = _line.get();
  Transform* weight = _transPendulum.get();
  if (!line || !weight) return;
  const Vector3 local = weight->localPosition();
  if (line->positionCount() != 2) line->SetPositionCount(2);
  // The pivot is (0, 0) because the line draws in local space; the weight's local position fits
  // only while it is a direct child.
  line->SetPosition(0, Vector2::zero());
  line->SetPosition(1, {local.x, local.y});
}
