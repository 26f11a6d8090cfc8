/*
 * Drives a physics cart by adding a force along its own right axis on physics steps while `move`
 * is set. The operations just set `move` and the signed `_realSpeed`, and FixedUpdate turns them
 * into force. Start records the place that OnReset returns to, so it has to run before a reset.
 */
#include "world/platforms/CoastedRollerCtrl.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "physics/Rigidbody2D.h"

REGISTER_COMPONENT(CoastedRollerCtrl);

void CoastedRollerCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("move", move);
  v.Field("isGrounded", isGrounded);
  v.Field("rb", rb);
  v.Field("speed", speed);
  v.Field("rotationSpeed", rotationSpeed);
  v.Method("OnMoveRight", [this] { OnMoveRight(); });
  v.Method("OnMoveLeft", [this] { OnMoveLeft(); });
  v.Method("OnStop", [this] { OnStop(); });
  v.Method("OnReset", [this] { OnReset(); });
}

void CoastedRollerCtrl::Awake() {
  if (!rb) rb.Reset(gameObject().GetComponent<Rigidbody2D>());
}

void CoastedRollerCtrl::Start() {
  // A cart whose scene data already sets `move` drives right at `speed` without an operation being
  // called.
  _realSpeed = speed;
  const Vector3 p = transform().position();
  _startPoint = {p.x, p.y};
}

void CoastedRollerCtrl::FixedUpdate() {
  if (!move) return;
  Rigidbody2D* body = rb.get();
  if (!body) return;
  const Vector3 right = transform().right();
  // With speed 20 and a step of 0.02 s the force is 20 × 0.02 × 100 = 40. The axis turns with the
  // cart, so the push follows a slope.
  body->AddForce(Vector2{right.x, right.y} * (_realSpeed * Time::fixedDeltaTime() * kForceScale), ForceMode2D::Force);
}

void CoastedRollerCtrl::OnMoveRight() {
  move = true;
  _realSpeed = speed;
}

void CoastedRollerCtrl::OnMoveLeft() {
  move = true;
  _realSpeed = -speed;
}

// This ends the push but leaves the velocity alone, so the cart coasts on.
void CoastedRollerCtrl::OnStop() { move = false; }

void CoastedRollerCtrl::OnReset() {
  move = false;
  transform().SetPosition({_startPoint.x, _startPoint.y, 0.0f});
  transform().SetRotation(Quaternion::identity());
  Rigidbody2D* body = rb.get();
  if (!body) return;
  // `rb` may be set to another object's body; the start point belongs to this object, so such a
  // body is stilled but not moved.
  if (&body->gameObject() == &gameObject()) {
    // The body follows at once rather than at the next step.
    body->SetPosition(_startPoint);
    body->SetRotation(0.0f);
  }
  body->SetVelocity(Vector2::zero());
  body->SetAngularVelocity(0.0f);
}

void CoastedRollerCtrl::OnCollisionEnter2D(const Collision2D& /*collision*/) { isGrounded = true; }

void CoastedRollerCtrl::OnCollisionExit2D(const Collision2D& /*collision*/) { isGrounded = false; }
