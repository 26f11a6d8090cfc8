/*
 * Passes the scene's strip, box and three times to a PikeCycle on the first frame and leaves all
 * movement to it. OnDestroy stops the cycle because it lives inside this component.
 */
#include "world/traps/LongTrapCtrl.h"

#include "core/FieldVisitor.h"
#include "core/Transform.h"
#include "physics/BoxCollider2D.h"

REGISTER_COMPONENT(LongTrapCtrl);

void LongTrapCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_pikes", _pikes);
  v.Field("_timeAppear", _timeAppear);
  v.Field("_timeFade", _timeFade);
  v.Field("_timeMotion", _timeMotion);
  v.Field("_boxPike", _boxPike);
}

void LongTrapCtrl::Start() {
  _cycle.Start(_pikes.get(), _boxPike.get(), kDownHeight, {_timeAppear, _timeFade, _timeMotion});
}

void LongTrapCtrl::OnDestroy() { _cycle.Stop(); }
