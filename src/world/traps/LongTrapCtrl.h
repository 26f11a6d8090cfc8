#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "world/traps/PikeCycle.h"

class BoxCollider2D;
class Transform;

// A long row of pikes that sinks 2 units into the ground and rises again, forever from the
// first frame. The row `_pikes` stands `_timeAppear`, sinks to local height -2 over
// `_timeMotion` (the default ease), and only then `_boxPike` (tagged "Trap" in the scene) goes
// off; it stays down `_timeFade`, rises back to 0 over `_timeMotion`, and only then the box
// comes on. One cycle lasts `_timeAppear` + `_timeFade` + 2 × `_timeMotion`. It never sizes
// itself: the row is as the scene draws it.
//
// Units: seconds, world units.
// Scene fields: "_pikes" (object, may be absent: then nothing moves), "_timeAppear",
// "_timeFade", "_timeMotion", "_boxPike" (BoxCollider2D, may be absent).
class LongTrapCtrl : public Component {
  COMPONENT(LongTrapCtrl)

 public:
  static constexpr float kDownHeight = -2.0f;
  static constexpr float kUpHeight = 0.0f;

  Transform* pikes() const { return _pikes.get(); }
  BoxCollider2D* boxPike() const { return _boxPike.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Scene fields.
  Handle<Transform> _pikes;
  float _timeAppear = 0.0f;
  float _timeFade = 0.0f;
  float _timeMotion = 0.0f;
  Handle<BoxCollider2D> _boxPike;

  // The sink-and-rise cycle under way, stopped with the trap.
  PikeCycle _cycle;
};
