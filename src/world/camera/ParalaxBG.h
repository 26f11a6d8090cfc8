#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class GameObject;
class Rigidbody2D;

// On a background layer: after every frame the layer moves along its own x by
// -(hero's horizontal velocity × `speed` × dt), drifting against the hero's running in
// proportion to `speed`. The hero is the object tagged "Player" on the first frame. Put on
// layers carried by the camera, a small `speed` reads as a far layer, a larger one as a near
// layer; vertical motion and a hero at rest leave it where it is.
//
// Scene fields: "speed", "_mapWidth" (unused).
class ParalaxBG : public Component {
  COMPONENT(ParalaxBG)

 public:
  float speed() const { return speed_; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Handle<GameObject> _player;
  Handle<Rigidbody2D> target;
  float speed_ = 0.0f;
  float _mapWidth = 0.0f;
  float initPos = 0.0f;
};
