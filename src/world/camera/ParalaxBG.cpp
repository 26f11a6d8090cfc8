/*
 * Shifts a background layer against the hero's velocity: at 4 units a second, speed 0.5 and a dt
 * of 0.02, by -0.04. The hero and its body are looked up once in Start; without either, the layer
 * stays put.
 */
#include "world/camera/ParalaxBG.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(ParalaxBG);

void ParalaxBG::DeclareFields(FieldVisitor& v) {
  v.Field("speed", speed_);
  v.Field("_mapWidth", _mapWidth);
}

void ParalaxBG::Start() {
  _player.Reset(GameObject::FindWithTag(Const::TAG_PLAYER));
  target.Reset(_player ? _player->GetComponent<Rigidbody2D>() : nullptr);
  initPos = transform().localPosition().x;
}

void ParalaxBG::LateUpdate() {
  if (!_player) return;
  const Rigidbody2D* body = target.get();
  if (!body) return;
  const float step = -(body->velocity().x * speed_ * Time::deltaTime());
  transform().SetLocalPosition(transform().localPosition() + transform().localRotation() * Vector3{step, 0.0f, 0.0f});
}
