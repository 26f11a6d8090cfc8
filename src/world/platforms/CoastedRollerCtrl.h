#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Vector2.h"

class Rigidbody2D;
struct Collision2D;

// The roller coaster cart (tag "Item", name with "Coaster"). While `move` is set, every
// physics step adds a force along the cart's own right direction of `_realSpeed` × step × 100
// (force mode: it acts for that step). The rider drives it with OnMoveRight / OnMoveLeft /
// OnStop; OnReset parks it back at its start, level and still, when the rider respawns.
//
// Units: world units, seconds, physics force units.
// Scene fields: "rb" (the cart's Rigidbody2D; the object's own when not set), "speed"
// (driving strength, 20), "rotationSpeed" (2, unused), "move", "isGrounded".
// Scene operations: "OnMoveRight", "OnMoveLeft", "OnStop", "OnReset".
class CoastedRollerCtrl : public Component {
  COMPONENT(CoastedRollerCtrl)

 public:
  // The force per step is right × _realSpeed × step × this.
  static constexpr float kForceScale = 100.0f;

  bool move = false;
  bool isGrounded = false;
  Handle<Rigidbody2D> rb;
  float speed = 20.0f;
  float rotationSpeed = 2.0f;

  void OnMoveRight();
  void OnMoveLeft();
  void OnStop();
  void OnReset();

  // The rider's controls write these directly, the same way as the operations above.
  float realSpeed() const { return _realSpeed; }
  void SetRealSpeed(float s) { _realSpeed = s; }
  Vector2 startPoint() const { return _startPoint; }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  float _realSpeed = 0.0f;
  Vector2 _startPoint;
};
