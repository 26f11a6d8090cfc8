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

void LongTrapCtrl::Start() { OnRetract(); }

void LongTrapCtrl::OnDestroy() { _tween.Kill(); }

void LongTrapCtrl::OnRetract() {
  Transform* row = _pikes.get();
  if (!row) return;
  _tween = Tween::LocalMoveY(*row, kDownHeight, _timeMotion).SetDelay(_timeAppear).OnComplete([this] {
    if (BoxCollider2D* box = _boxPike.get()) box->SetEnabled(false);
    OnRise();
  });
}

void LongTrapCtrl::OnRise() {
  Transform* row = _pikes.get();
  if (!row) return;
  _tween = Tween::LocalMoveY(*row, kUpHeight, _timeMotion).SetDelay(_timeFade).OnComplete([this] {
    if (BoxCollider2D* box = _boxPike.get()) box->SetEnabled(true);
    OnRetract();
  });
}
