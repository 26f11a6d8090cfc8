/*
 * Keeps a component's settings and motion in step with a Box2D body that exists only part of the
 * time. Setters store the value in the component and pass it on when `_body` is set, while
 * velocity and pose getters prefer the live body and otherwise use the stored value or the
 * transform. Teleports write the transform first and then bring the body to it; MovePosition and
 * MoveRotation only leave a request for the next step. The public interface speaks degrees and
 * Box2D radians, so angles are converted here.
 */
#include "physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <cmath>

#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "physics/Box2DConversions.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsSettings.h"
#include "physics/PhysicsWorld.h"
#include "physics/PhysicsWorldAccess.h"

REGISTER_COMPONENT(Rigidbody2D);

// The names stand in enumerator order, so an inserted enumerator needs its name at the same place.
// The array is static because the returned span only points at it.
std::span<const char* const> EnumNamesOf(RigidbodyType2D) {
  static constexpr const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
  return kNames;
}

std::span<const char* const> EnumNamesOf(ForceMode2D) {
  static constexpr const char* kNames[] = {"Force", "Impulse"};
  return kNames;
}

std::span<const char* const> EnumNamesOf(CollisionDetectionMode2D) {
  static constexpr const char* kNames[] = {"Discrete", "Continuous"};
  return kNames;
}

using Box2DConversions::FromB2;
using Box2DConversions::ToB2;

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (_world) PhysicsWorldAccess::RemoveBody(*_world, *this);
}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) PhysicsWorldAccess::AddBody(*w, *this);
}

// Uses the remembered `_world`, not PhysicsWorld::Current(), so the body leaves the world that
// holds it even if another one is current by now.
void Rigidbody2D::OnDisable() {
  if (_world) PhysicsWorldAccess::RemoveBody(*_world, *this);
}

// Velocities and pending moves are not declared: they are run-time state, not scene data.
void Rigidbody2D::DeclareFields(FieldVisitor& v) {
  v.Field("bodyType", _bodyType);
  v.Field("simulated", _simulated);
  v.Field("mass", _mass);
  v.Field("inertia", _inertia);
  v.Field("gravityScale", _gravityScale);
  v.Field("drag", _drag);
  v.Field("angularDrag", _angularDrag);
  v.Field("freezeRotation", _freezeRotation);
  v.Field("collisionDetection", _collisionDetection);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // Without this return, setting Kinematic again on a moving kinematic body would stop it.
  if (type == _bodyType) return;
  _bodyType = type;
  if (type != RigidbodyType2D::Dynamic) {
    _velocity = {};
    _angularVelocity = 0.0f;
  }
  if (!_body) return;
  // Velocities are cleared while the old type still holds. Box2D's SetType zeroes them only for a
  // static body, so a body turning kinematic would otherwise drift on at its old speed.
  if (type != RigidbodyType2D::Dynamic) {
    _body->SetLinearVelocity({0.0f, 0.0f});
    _body->SetAngularVelocity(0.0f);
  }
  _body->SetType(ToB2(type));
  PhysicsWorldAccess::BodyTypeChanged(*_world, *this);
}

// false gives Dynamic even when the body was Static.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == _simulated) return;
  _simulated = simulated;
  if (_body) _body->SetEnabled(simulated);
}

Vector2 Rigidbody2D::velocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!Finite(v)) return;
  // The stored value is refused too, so it cannot resurface when the body later becomes dynamic.
  if (_bodyType == RigidbodyType2D::Static) return;
  _velocity = v;
  if (_body) _body->SetLinearVelocity(ToB2(v));
}

// Box2D reports radians per second: pi comes back as 180.
float Rigidbody2D::angularVelocity() const {
  return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond) || _bodyType == RigidbodyType2D::Static) return;
  _angularVelocity = degreesPerSecond;
  if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  _gravityScale = scale;
  if (_body) {
    _body->SetGravityScale(scale);
    // Box2D applies no gravity to a sleeping body, so a resting one would ignore the new scale
    // until something else woke it.
    _body->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  if (!std::isfinite(drag)) return;
  // Negative damping would speed the body up: -10 with a 0.02 step gives a factor of 1 / 0.8 =
  // 1.25 per step. It is stored as 0.
  _drag = drag < 0.0f ? 0.0f : drag;
  if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!std::isfinite(drag)) return;
  _angularDrag = drag < 0.0f ? 0.0f : drag;
  if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetMass(float mass) {
  if (!std::isfinite(mass)) return;
  // Zero and negative masses become 0.0001, which keeps the inverse mass finite.
  _mass = mass < 0.0001f ? 0.0001f : mass;
  if (_body) PhysicsWorldAccess::RefreshMass(*_world, *this);
}

// Box2D gives the inertia about the body's origin, so the parallel axis term is taken off to get
// it about the centre of mass. With mass 2, centre (3, 0) and a reported 20, the result is 20 - 2
// * 9 = 2. Bodies that are not dynamic have no inertia in Box2D, hence the stored value for them.
float Rigidbody2D::inertia() const {
  if (!_body || _body->GetType() != b2_dynamicBody) return _inertia;
  const b2Vec2 c = _body->GetLocalCenter();
  return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetInertia(float inertia) {
  if (!std::isfinite(inertia)) return;
  _inertia = inertia < 0.0f ? 0.0f : inertia;
  if (_body) PhysicsWorldAccess::RefreshMass(*_world, *this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  if (freeze == _freezeRotation) return;
  _freezeRotation = freeze;
  if (_body) {
    _body->SetFixedRotation(freeze);
    // Must follow SetFixedRotation, which makes Box2D recompute the mass from the fixture
    // densities and also zeroes the angular velocity.
    PhysicsWorldAccess::RefreshMass(*_world, *this);
  }
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  _collisionDetection = mode;
  if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// With a body this is the simulated pose; a transform moved from code shows up here only after the
// body has been synced.
Vector2 Rigidbody2D::position() const {
  if (_body) return FromB2(_body->GetPosition());
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  const float radians = _body ? _body->GetAngle() : PlanarAngle(transform().rotation());
  // Box2D angles are not wrapped and can pass a full turn or go negative; -90 is returned as 270.
  return Mathf::Repeat360(radians * Mathf::Rad2Deg);
}

void Rigidbody2D::SetPosition(Vector2 p) {
  if (!Finite(p)) return;
  Transform& t = transform();
  const Vector3 was = t.position();
  // z is kept, since the physics knows only x and y.
  t.SetPosition({p.x, p.y, was.z});
  if (_world) PhysicsWorldAccess::TeleportToTransform(*_world, *this);
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  Transform& t = transform();
  const Quaternion q = t.rotation();
  // Only the difference about world z is applied, on top of the present rotation, so a tilt about
  // x or y survives. From 350 to 10 degrees the turn is 20, not -340.
  const float turn = Mathf::DeltaAngle(PlanarAngle(q) * Mathf::Rad2Deg, degrees);
  t.SetRotation(Quaternion::AxisAngle({0, 0, 1}, turn) * q);
  if (_world) PhysicsWorldAccess::TeleportToTransform(*_world, *this);
}

// Only the latest target before a step counts, as a second call overwrites the first. Without a
// body there is no step to wait for, so it becomes a teleport.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (!Finite(p)) return;
  if (!_body) {
    SetPosition(p);
    return;
  }
  _hasMove = true;
  _moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (!_body) {
    SetRotation(degrees);
    return;
  }
  _hasMoveRotation = true;
  _moveAngle = degrees * Mathf::Deg2Rad;
}

Vector2 Rigidbody2D::centerOfMass() const { return _body ? FromB2(_body->GetLocalCenter()) : Vector2{}; }

Vector2 Rigidbody2D::worldCenterOfMass() const { return _body ? FromB2(_body->GetWorldCenter()) : position(); }

// Without a body the force is dropped, not kept for later. The `true` wakes a sleeping body, which
// would otherwise ignore it.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!_body || !Finite(force)) return;
  if (mode == ForceMode2D::Impulse) {
    _body->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    _body->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  if (!_body || !Finite(force)) return;
  AddForce(FromB2(_body->GetWorldVector(ToB2(force))), mode);
}

// A point off the centre of mass also spins the body: force (0, 2) applied 3 units to its right
// adds a torque of 6.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!_body || !Finite(force) || !Finite(worldPoint)) return;
  if (mode == ForceMode2D::Impulse) {
    _body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  } else {
    _body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body || !std::isfinite(torque)) return;
  if (mode == ForceMode2D::Impulse) {
    _body->ApplyAngularImpulse(torque, true);
  } else {
    _body->ApplyTorque(torque, true);
  }
}

// Adds the spin's share at that point: moving at (1, 0) and turning at 2 radians per second, a
// point 3 units right of the centre of mass moves at (1, 6). Without a body the stored angular
// velocity is not counted.
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  if (!_body) return _velocity;
  return FromB2(_body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  // Box2D also zeroes the velocities and pending forces here, so WakeUp does not resume the old
  // motion.
  if (_body) _body->SetAwake(false);
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  if (!_body) return false;
  for (const b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
    // One collider may own several fixtures and be asked more than once; the first hit ends the
    // loop.
    const Collider2D* mine = PhysicsWorld::ColliderOf(f);
    if (mine && mine->IsTouching(other)) return true;
  }
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!_body) return false;
  for (const b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
    const Collider2D* mine = PhysicsWorld::ColliderOf(f);
    if (mine && mine->IsTouchingLayers(layerMask)) return true;
  }
  return false;
}
