/*
 * Mirrors Rigidbody2D and Collider2D components into Box2D bodies and fixtures. AddBody creates
 * its body at once, while colliders only queue through MarkPending and get their shapes when
 * FlushColliders runs Build. Build puts the fixtures on the body FindAttachedBody returns, or on a
 * static body the collider owns, placed relative to the body's _synced pose. Unbuild undoes this
 * and must run before the Box2D body goes, since colliders hold raw pointers to it. Box2D
 * recomputes mass from density when fixtures come or go, so RefreshMass has to follow such
 * changes.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <sstream>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Mathf.h"
#include "core/Scene.h"
#include "physics/AreaEffector2D.h"
#include "physics/Box2DConversions.h"
#include "physics/Collider2D.h"
#include "physics/Joint2D.h"
#include "physics/PhysicsCallbacks.h"
#include "physics/Rigidbody2D.h"
#include "physics/ShapeBuilder.h"
#include "physics/PhysicsWorldInternal.h"

using Box2DConversions::FromB2;
using Box2DConversions::ToB2;
using namespace PhysicsWorldInternal;

// ---- bodies ----

Rigidbody2D* PhysicsWorld::FindAttachedBody(const GameObject& g) const {
  // The search starts at the object itself, so a body on the collider's own object wins over one
  // on a parent.
  for (const GameObject* o = &g; o; o = o->parent()) {
    auto it = _bodyByObject.find(o);
    if (it != _bodyByObject.end()) return it->second;
  }
  return nullptr;
}

static std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

static float Sanitized(float v, float fallback, float lo, const Rigidbody2D& rb, const char* field) {
  // A finite value below lo becomes lo, while NaN or infinity becomes the fallback: a mass of -3
  // turns into 0.0001, a NaN mass into 1.
  if (std::isfinite(v) && v >= lo) return v;
  const float used = std::isfinite(v) ? lo : fallback;
  Log::Warning("Rigidbody2D on '" + rb.gameObject().path() + "': " + field + " " + Number(v) +
               " is out of range; using " + Number(used));
  return used;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb._world) return;
  GameObject& g = rb.gameObject();
  rb._mass = Sanitized(rb._mass, 1.0f, 0.0001f, rb, "mass");
  rb._inertia = Sanitized(rb._inertia, 0.0f, 0.0f, rb, "inertia");
  rb._drag = Sanitized(rb._drag, 0.0f, 0.0f, rb, "drag");
  rb._angularDrag = Sanitized(rb._angularDrag, 0.05f, 0.0f, rb, "angularDrag");
  // Negative gravity scales are legal, so only a non-finite value goes through Sanitized, whose
  // lower limit of 0 would otherwise raise them.
  if (!std::isfinite(rb._gravityScale)) rb._gravityScale = Sanitized(rb._gravityScale, 1.0f, 0.0f, rb, "gravityScale");
  rb._world = this;
  Register(_bodies, rb);
  _bodyByObject[&g] = &rb;

  Pose2D pose = PoseOf(g.transform());
  if (!Finite(pose)) {
    WarnBadPose(g);
    pose = {};
  }
  b2BodyDef def;
  def.type = ToB2(rb._bodyType);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  if (rb._bodyType != RigidbodyType2D::Static) {
    def.linearVelocity = ToB2(rb._velocity);
    def.angularVelocity = rb._angularVelocity * Mathf::Deg2Rad;
  }
  def.linearDamping = rb._drag;
  def.angularDamping = rb._angularDrag;
  def.gravityScale = rb._gravityScale;
  def.fixedRotation = rb._freezeRotation;
  def.bullet = rb._collisionDetection == CollisionDetectionMode2D::Continuous;
  def.enabled = rb._simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb._body = _world->CreateBody(&def);
  rb._synced = pose;
  rb._bodyPose = {FromB2(rb._body->GetPosition()), rb._body->GetAngle()};
  rb._chainSig = ChainSignature(g);
  // There are no fixtures yet, so this gives a dynamic body its set mass with the centre at its
  // origin until colliders are built.
  RefreshMass(rb);

  // Colliders below now belong to this body, and joints waiting for it can be made.
  for (Collider2D* c : g.GetComponentsInChildren<Collider2D>(true)) {
    if (c->_world == this) MarkPending(*c);
  }
  for (Joint2D* j : _joints) {
    if (!j->_joint) MarkPending(*j);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  if (rb._world != this) return;
  if (b2Body* b = rb._body) {
    // Saved back to the component, so a later AddBody resumes with the same motion; Box2D spins in
    // radians, the component in degrees.
    rb._velocity = FromB2(b->GetLinearVelocity());
    rb._angularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
    // Collected before anything is destroyed, because Unbuild removes fixtures from the very list
    // being walked; a collider with several fixtures is listed once.
    std::vector<Collider2D*> attached;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* c = ColliderOf(f);
      if (c && std::find(attached.begin(), attached.end(), c) == attached.end()) attached.push_back(c);
    }
    // Re-attached to the next body up, or made static, at the next step (unless disabled too).
    for (Collider2D* c : attached) {
      Unbuild(*c, false);
      if (c->_world == this) MarkPending(*c);
    }
    // Copied first as well, because destroying a joint also frees the edge that leads to the next
    // one.
    std::vector<b2Joint*> joints;
    for (b2JointEdge* je = b->GetJointList(); je; je = je->next) joints.push_back(je->joint);
    for (b2Joint* bj : joints) {
      if (Joint2D* j = JointOf(bj)) {
        ReleaseJoint(*j);
        // The joint stays registered; if CreateJoint runs while the body is missing it gives up,
        // and the next AddBody queues it again.
        if (j->_world == this) MarkPending(*j);
      } else {
        _world->DestroyJoint(bj);
      }
    }
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
    _world->DestroyBody(b);
  }
  auto it = _bodyByObject.find(&rb.gameObject());
  // Another body on the same object may have taken over the map entry, which then must stay.
  if (it != _bodyByObject.end() && it->second == &rb) _bodyByObject.erase(it);
  Unregister(_bodies, rb);
  rb._body = nullptr;
  rb._world = nullptr;
  rb._hasMove = false;
  rb._hasMoveRotation = false;
}

void PhysicsWorld::RefreshMass(Rigidbody2D& rb) {
  b2Body* b = rb._body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Box2D's own mass comes from density (1 on solid fixtures, 0 on triggers); keep where it puts the
  // centre and how the shapes spread it, and scale it to the body's mass.
  float shapeMass = 0.0f;
  b2Vec2 center(0.0f, 0.0f);
  float originInertia = 0.0f;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() <= 0.0f) continue;
    b2MassData md;
    f->GetMassData(&md);
    shapeMass += md.mass;
    center += md.mass * md.center;
    // GetMassData gives inertia about the body's origin, so the values of the shapes can be summed
    // directly.
    originInertia += md.I;
  }
  b2MassData out;
  out.mass = rb._mass;
  float centerInertia = 0.0f;
  if (shapeMass > 0.0f) {
    center *= 1.0f / shapeMass;
    // Parallel axis theorem: take the offset out, then scale by mass. A 2 by 1 box centred at (1,
    // 0) has mass 2 and origin inertia 2.833; for a body mass of 4 this gives (2.833 - 2) * 2 =
    // 1.667, and out.I adds the offset 4 back to make 5.667.
    centerInertia = (originInertia - shapeMass * b2Dot(center, center)) * (rb._mass / shapeMass);
  } else {
    // Reached with triggers only, with edges only, which have no mass in Box2D, or with no
    // fixtures.
    center.SetZero();
  }
  // A positive inertia set on the component replaces the computed one; 0 means compute it from the
  // shapes.
  if (rb._inertia > 0.0f) centerInertia = rb._inertia;
  out.center = center;
  const float offsetInertia = rb._mass * b2Dot(center, center);
  // Box2D subtracts the offset again and requires a positive result; keep float headroom.
  if (centerInertia > 0.0f) centerInertia = std::max(centerInertia, offsetInertia * 1e-4f);
  out.I = centerInertia > 0.0f ? centerInertia + offsetInertia : 0.0f;
  b->SetMassData(&out);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
  // Expects the Box2D body to have its new type already, as GetType decides below whom to wake.
  b2Body* b = rb._body;
  if (!b) return;
  // SetType drops the body's contacts; a teleport in place makes Box2D look for them again at the
  // start of the next step, so contacts that still hold are not reported as ending.
  b->SetTransform(b->GetPosition(), b->GetAngle());
  // SetType has recomputed the mass from density, so the body's own mass is put back.
  RefreshMass(rb);
  if (b->GetType() == b2_staticBody) {
    WakeAround(b);
  } else {
    b->SetAwake(true);
  }
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c._world) return;
  c._world = this;
  c._contactId = ++_nextContactId;
  Register(_colliders, c);
  MarkPending(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  if (c._world != this) return;
  Unbuild(c, true);
  // The raw pointer must leave the queue, or a later flush would still read it.
  if (c._pending) {
    c._pending = false;
    auto it = std::find(_pendingColliders.begin(), _pendingColliders.end(), &c);
    if (it != _pendingColliders.end()) _pendingColliders.erase(it);
  }
  Unregister(_colliders, c);
  c._world = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
  if (c._world == this) MarkPending(c);
}

void PhysicsWorld::MarkPending(Collider2D& c) {
  if (c._pending) return;
  c._pending = true;
  _pendingColliders.push_back(&c);
}

void PhysicsWorld::FlushColliders() {
  // Loops until the queue stays empty, so colliders marked while others are built are handled in
  // the same flush.
  while (!_pendingColliders.empty()) {
    std::vector<Collider2D*> list;
    list.swap(_pendingColliders);
    for (Collider2D* c : list) {
      if (!c->_pending) continue;
      c->_pending = false;
      Build(*c);
    }
  }
}

void PhysicsWorld::Build(Collider2D& c) {
  Unbuild(c, true);
  GameObject& g = c.gameObject();
  c._chainSig = ChainSignature(g);
  c._layerVersion = g.layerVersion();
  const Affine2 world = Affine2::FromTransform(g.transform());
  if (!Finite(world)) {
    WarnBadPose(g);
    return;
  }
  Rigidbody2D* rb = FindAttachedBody(g);
  Pose2D bodyPose;
  if (rb && rb->_body) {
    // The body first follows a move of its object made since its last sync (a collider built
    // late, after code moved the object, must not keep the distance moved as an offset).
    SyncBody(*rb);
    c._rb = rb;
    c._body = rb->_body;
    bodyPose = rb->_synced;
  } else {
    bodyPose = PoseOf(g.transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(bodyPose.position);
    def.angle = bodyPose.angle;
    c._body = _world->CreateBody(&def);
    c._ownsBody = true;
    c._ownPose = bodyPose;
  }
  // With the body at (3, 2) unrotated and the collider's object at (4, 2), the shapes are built
  // around (1, 0).
  CreateFixtures(c, bodyPose.Local(world));
}

void PhysicsWorld::CreateFixtures(Collider2D& c, const Affine2& relative) {
  c._builtRelative = relative;
  ShapeBuilder builder(relative);
  c.BuildShapes(builder);
  b2FixtureDef def;
  def.friction = c.friction();
  def.restitution = c.bounciness();
  def.isSensor = c._isTrigger;
  // RefreshMass skips fixtures of density 0, so triggers add nothing to centre or inertia.
  def.density = c._isTrigger ? 0.0f : 1.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ShapeBuilder::Shape& s : builder.shapes()) {
    switch (s.kind) {
      case ShapeBuilder::Kind::Polygon: {
        std::vector<b2Vec2> pts;
        for (Vector2 p : s.points) pts.push_back(ToB2(p));
        b2PolygonShape poly;
        poly.Set(pts.data(), static_cast<int32>(pts.size()));
        poly.m_radius = b2_polygonRadius + s.radius;
        // CreateFixture clones the shape, so pointing at a local is enough.
        def.shape = &poly;
        c._fixtures.push_back(c._body->CreateFixture(&def));
        break;
      }
      case ShapeBuilder::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = ToB2(s.points[0]);
        circle.m_radius = s.radius;
        def.shape = &circle;
        c._fixtures.push_back(c._body->CreateFixture(&def));
        break;
      }
      case ShapeBuilder::Kind::Edge: {
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
        edge.m_radius = b2_polygonRadius + s.radius;
        def.shape = &edge;
        c._fixtures.push_back(c._body->CreateFixture(&def));
        break;
      }
    }
  }
  if (c._rb) RefreshMass(*c._rb);
  // A sleeping body next to a new shape would never notice it.
  if (c._body->GetType() == b2_staticBody) {
    WakeAround(c._body);
  } else {
    c._body->SetAwake(true);
  }
}

void PhysicsWorld::DestroyFixtures(Collider2D& c, bool refreshMass) {
  EndSensorOverlaps(c);
  if (!c._body) {
    c._fixtures.clear();
    return;
  }
  // Bodies resting on the shape must wake up to fall.
  for (b2ContactEdge* ce = c._body->GetContactList(); ce; ce = ce->next) {
    if (ColliderOf(ce->contact->GetFixtureA()) == &c || ColliderOf(ce->contact->GetFixtureB()) == &c) {
      ce->other->SetAwake(true);
    }
  }
  for (b2Fixture* f : c._fixtures) c._body->DestroyFixture(f);
  c._fixtures.clear();
  if (refreshMass && c._rb) RefreshMass(*c._rb);
}

void PhysicsWorld::Unbuild(Collider2D& c, bool refreshMass) {
  // Fixtures go first, while _body and _rb are still set; only a body the collider made for itself
  // is destroyed, one from a Rigidbody2D stays.
  DestroyFixtures(c, refreshMass);
  if (c._ownsBody && c._body) _world->DestroyBody(c._body);
  c._body = nullptr;
  c._rb = nullptr;
  c._ownsBody = false;
}

void PhysicsWorld::Refilter(Collider2D& c) {
  if (!c._body) return;
  for (b2Fixture* f : c._fixtures) f->Refilter();
  // New pairs are looked for at the start of the next step, and sleeping neighbours re-examined.
  c._body->SetTransform(c._body->GetPosition(), c._body->GetAngle());
  if (c._body->GetType() == b2_staticBody) {
    WakeAround(c._body);
  } else {
    c._body->SetAwake(true);
    for (b2ContactEdge* ce = c._body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  }
}

void PhysicsWorld::OnFixtureDestroyed(b2Fixture* f) {
  Collider2D* c = ColliderOf(f);
  if (!c) return;
  // DestroyFixtures later passes each pointer in the list to Box2D, so one already destroyed must
  // not stay in it.
  auto it = std::find(c->_fixtures.begin(), c->_fixtures.end(), f);
  if (it != c->_fixtures.end()) c->_fixtures.erase(it);
}
