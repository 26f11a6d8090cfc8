/*
 * Keeps a Box2D world and the engine's components in agreement. Before the solver runs, changed
 * transforms are pushed into bodies and fixtures; afterwards, bodies that moved are written back
 * to their transforms. Values cached on the components (chain signature, last synced pose, last
 * body pose) let both directions skip what has not changed and keep a write-back from looking like
 * a move made by code. Trigger pairs from the separate kinematic sweep go to the same contact
 * tracker as Box2D's contacts, and its Deliver call ends the step.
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

namespace {
// Fixtures of non-dynamic bodies that a kinematic body's fixture overlaps as a trigger pair.
class SensorSweep final : public b2QueryCallback {
 public:
  SensorSweep(b2Fixture& mine, const PhysicsSettings& settings, std::vector<b2Fixture*>& out)
      : _mine(mine), _settings(settings), _out(out) {}

  // Returns true on every path, because false would end the Box2D query and leave later overlaps
  // unfound. The exact shape test comes last and is needed because the query compares bounding
  // boxes only. With two kinematic bodies whose colliders have contact ids 3 and 7, the sweep from
  // 3 keeps the pair and the sweep from 7 drops it.
  bool ReportFixture(b2Fixture* f) override {
    b2Body* other = f->GetBody();
    if (other == _mine.GetBody() || other->GetType() == b2_dynamicBody) return true;  // Box2D's own
    if (!_mine.IsSensor() && !f->IsSensor()) return true;                             // solids: none
    const Collider2D* a = PhysicsWorld::ColliderOf(&_mine);
    const Collider2D* b = PhysicsWorld::ColliderOf(f);
    if (!a || !b) return true;
    // Two kinematic bodies find each other; the pair is taken from the lower contact id's side.
    if (other->GetType() == b2_kinematicBody && b->contactId() < a->contactId()) return true;
    if (!_settings.LayersCollide(a->gameObject().layer(), b->gameObject().layer())) return true;
    if (!b2TestOverlap(_mine.GetShape(), 0, f->GetShape(), 0, _mine.GetBody()->GetTransform(), other->GetTransform())) {
      return true;
    }
    _out.push_back(f);
    return true;
  }

 private:
  b2Fixture& _mine;
  const PhysicsSettings& _settings;
  std::vector<b2Fixture*>& _out;
};

// Wakes the body of each fixture whose bounding box meets the queried one. A box test is enough
// here: a body woken without need just falls asleep again.
struct WakeQuery final : b2QueryCallback {
  bool ReportFixture(b2Fixture* f) override {
    f->GetBody()->SetAwake(true);
    return true;
  }
};
}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : _settings(std::move(settings)) {
  // Layer names are applied first, then the callbacks are attached while the Box2D world is still
  // empty, so they are in place for every body and contact that AdoptLiveObjects brings in.
  _settings.ApplyLayerNames();
  _callbacks = std::make_unique<PhysicsCallbacks>(*this);
  _world = std::make_unique<b2World>(ToB2(_settings.gravity));
  _world->SetContactListener(_callbacks.get());
  _world->SetContactFilter(_callbacks.get());
  _world->SetDestructionListener(_callbacks.get());
  _world->SetAllowSleeping(true);
  b2BodyDef groundDef;
  _ground = _world->CreateBody(&groundDef);
  _previous = _current;
  _current = this;
  AdoptLiveObjects();
}

PhysicsWorld::~PhysicsWorld() {
  // Detach reads velocities from the Box2D bodies, so it has to run before the Box2D world is
  // destroyed.
  Detach();
  _contacts.Clear();
  _world.reset();
  if (_current == this) _current = _previous;
}

void PhysicsWorld::AdoptLiveObjects() {
  Engine* e = Engine::Current();
  if (!e) return;
  // Components enabled before this world existed join it now, in scene order.
  std::vector<GameObject*> stack;
  // Roots and children are pushed in reverse because the stack hands back the last one first.
  // Roots A and B are pushed as B, A, so the visit goes A, A's children, then B. Either scene may
  // be null.
  for (Scene* s : {e->scenes().activeScene(), e->scenes().persistentScene()}) {
    if (!s) continue;
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
  }
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Skipping here drops the whole subtree, since children are pushed only after this test.
    if (!g->live() || !g->activeInHierarchy()) continue;
    for (auto& comp : g->components()) {
      Component* c = comp.get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c))
        AddBody(*rb);
      else if (auto* col = dynamic_cast<Collider2D*>(c))
        AddCollider(*col);
      else if (auto* j = dynamic_cast<Joint2D*>(c))
        AddJoint(*j);
      else if (auto* ef = dynamic_cast<AreaEffector2D*>(c))
        AddEffector(*ef);
    }
    for (size_t i = g->childCount(); i > 0; --i) stack.push_back(g->GetChild(i - 1));
  }
}

void PhysicsWorld::Detach() {
  _sensorOverlaps.clear();
  // The Box2D world goes with us; components keep their settings and lose their pointers.
  for (Rigidbody2D* rb : _bodies) {
    if (rb->_body) {
      // The velocity would be lost with the Box2D body, so it is copied to the component. Box2D
      // counts in radians and the component in degrees: 1 rad/s is stored as about 57.3.
      rb->_velocity = FromB2(rb->_body->GetLinearVelocity());
      rb->_angularVelocity = rb->_body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    rb->_body = nullptr;
    rb->_world = nullptr;
    rb->_worldIndex = kNoIndex;
  }
  for (Collider2D* c : _colliders) {
    c->_fixtures.clear();
    c->_body = nullptr;
    c->_rb = nullptr;
    c->_ownsBody = false;
    c->_pending = false;
    c->_world = nullptr;
    c->_worldIndex = kNoIndex;
  }
  for (Joint2D* j : _joints) {
    j->_joint = nullptr;
    j->_pending = false;
    j->_world = nullptr;
    j->_worldIndex = kNoIndex;
  }
  for (AreaEffector2D* e : _effectors) {
    e->_world = nullptr;
    e->_worldIndex = kNoIndex;
  }
  _bodies.clear();
  _colliders.clear();
  _joints.clear();
  _effectors.clear();
  _pendingColliders.clear();
  _pendingJoints.clear();
  _bodyByObject.clear();
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* f) {
  // The fixture's user data holds the collider's address as an integer. The result is null for a
  // null fixture or when no address was stored.
  return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// A collider with several fixtures can turn up more than once in a query. Comparing its mark with
// the query's own number detects that, and no marks need resetting between queries.
bool PhysicsWorld::IsMarked(const Collider2D& c, uint32_t mark) { return c._queryMark == mark; }

void PhysicsWorld::Mark(Collider2D& c, uint32_t mark) { c._queryMark = mark; }

void PhysicsWorld::SetGravity(Vector2 g) {
  // A NaN or infinite gravity would spread into the velocity of each dynamic body, so the call is
  // ignored and the old value stays.
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
  _settings.gravity = g;
  _world->SetGravity(ToB2(g));
  // Box2D does not integrate sleeping bodies, so without this they would hang where they are under
  // the new gravity.
  for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (_settings.LayersCollide(a, b) == collide) return;
  _settings.SetLayersCollide(a, b, collide);
  // Box2D keeps an existing contact without asking the filter again unless told to, so colliders
  // on either layer must be refiltered for the change to reach pairs already in contact.
  for (Collider2D* c : _colliders) {
    const int l = c->gameObject().layer();
    if (l == a || l == b) Refilter(*c);
  }
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is rejected along with zero and negative values; BeginMoves
  // divides by dt.
  if (!(dt > 0.0f)) return;
  // The order matters. Effectors and moves act on bodies already at their transforms, and their
  // forces and velocities must be set before the solver uses them. EndMoves follows the solver
  // directly, and WriteBack precedes Deliver so that contact callbacks see the new transforms.
  SyncTransforms();
  FlushJoints();
  ApplyEffectors(dt);
  BeginMoves(dt);
  _world->Step(dt, _settings.velocityIterations, _settings.positionIterations);
  EndMoves();
  SweepKinematicSensors();
  WriteBack();
  _contacts.Deliver();
}

void PhysicsWorld::PrepareQuery() {
  if (_settings.autoSyncTransforms) {
    SyncTransforms();
  } else {
    FlushColliders();
  }
}

void PhysicsWorld::SyncTransforms() {
  // Bodies are synced before colliders because an attached collider's placement is measured
  // against its body's synced pose. The second flush takes in any collider that became pending
  // during the two passes.
  FlushColliders();
  for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
  for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
  FlushColliders();
}

void PhysicsWorld::Teleport(b2Body* body, const Pose2D& pose) {
  body->SetTransform(ToB2(pose.position), NearestAngle(body->GetAngle(), pose.angle));
  // A static body is never simulated, so waking it does nothing for a box asleep on top of it; its
  // neighbours are woken instead, or the box would stay in mid-air when the floor moves away.
  if (body->GetType() == b2_staticBody) {
    WakeAround(body);
  } else {
    body->SetAwake(true);
  }
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  if (!rb._body) return;
  const GameObject& g = rb.gameObject();
  const uint64_t sig = ChainSignature(g);
  if (sig == rb._chainSig) return;
  // Stored before the pose is checked, so a bad pose is warned about once per change and not at
  // every step.
  rb._chainSig = sig;
  const Pose2D pose = PoseOf(g.transform());
  if (!Finite(pose)) {
    WarnBadPose(g);
    return;
  }
  // The signature can change while the world pose stays equal; returning here avoids waking the
  // body for nothing.
  if (pose == rb._synced) return;
  rb._synced = pose;
  Teleport(rb._body, pose);
  // Read back from Box2D so that WriteBack, which compares exactly, sees a difference only if the
  // step itself moves the body.
  rb._bodyPose = {FromB2(rb._body->GetPosition()), rb._body->GetAngle()};
}

// Unlike SyncBody, this does not stop when the signature or pose is unchanged, so the body is put
// back even if its transform has not been touched. A pose that is not finite leaves body and
// cached values as they were.
void PhysicsWorld::TeleportToTransform(Rigidbody2D& rb) {
  if (!rb._body) return;
  const GameObject& g = rb.gameObject();
  const Pose2D pose = PoseOf(g.transform());
  if (!Finite(pose)) {
    WarnBadPose(g);
    return;
  }
  rb._chainSig = ChainSignature(g);
  rb._synced = pose;
  Teleport(rb._body, pose);
  rb._bodyPose = {FromB2(rb._body->GetPosition()), rb._body->GetAngle()};
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  // A pending collider gets its fixtures from FlushColliders, so there is nothing here to compare
  // yet.
  if (c._pending) return;
  const GameObject& g = c.gameObject();
  const uint64_t sig = ChainSignature(g);
  if (sig != c._chainSig) {
    c._chainSig = sig;
    Rigidbody2D* rb = FindAttachedBody(g);
    // No body yet, or a different Rigidbody2D found for the object: the fixtures belong on another
    // Box2D body and cannot be adjusted in place.
    if (!c._body || rb != c._rb) {
      Build(c);
      return;
    }
    const Affine2 world = Affine2::FromTransform(g.transform());
    if (!Finite(world)) {
      if (c._ownsBody) WarnBadPose(g);  // a body's own object is reported by its body
      return;
    }
    Affine2 relative;
    if (c._ownsBody) {
      const Pose2D pose = PoseOf(g.transform());
      if (pose != c._ownPose) {
        c._ownPose = pose;
        Teleport(c._body, pose);
      }
      relative = pose.Local(world);
    } else {
      relative = rb->_synced.Local(world);
    }
    // Fixtures are fixed in the body's local space, so moving the whole object needs no rebuild. A
    // body at (10, 0) with a collider at (11, 0), unrotated, gives offset (1, 0), and still does
    // after both move to (20, 0) and (21, 0). The tolerance keeps rounding errors from causing
    // rebuilds.
    if (!relative.Near(c._builtRelative, kShapeTolerance)) {
      DestroyFixtures(c, false);
      CreateFixtures(c, relative);
    }
  }
  // Layers have their own version counter, so a layer change is noticed even when the object has
  // not moved.
  if (c._layerVersion != g.layerVersion()) {
    c._layerVersion = g.layerVersion();
    Refilter(c);
  }
}

void PhysicsWorld::ApplyEffectors(float dt) {
  std::vector<b2Body*> pushed;
  for (size_t i = 0; i < _effectors.size(); ++i) {
    AreaEffector2D& e = *_effectors[i];
    if (!e.isActiveAndEnabled()) continue;
    const b2Vec2 force = ToB2(e.WorldForce());
    // Drag is applied as a divisor, which slows a body but can never reverse it, however large dt
    // or the drag is. With dt 0.02 and drag 5 the factor is 1 / 1.1, about 0.91; zero or negative
    // drag gives exactly 1 and is skipped below.
    const float linear = 1.0f / (1.0f + dt * std::max(0.0f, e._drag));
    const float angular = 1.0f / (1.0f + dt * std::max(0.0f, e._angularDrag));
    pushed.clear();
    for (auto& comp : e.gameObject().components()) {
      auto* c = dynamic_cast<Collider2D*>(comp.get());
      if (!c || !c->_body) continue;
      // The list covers the whole body, which may carry other colliders too. A contact in which
      // this collider takes no part leaves `other` null and is passed over.
      for (b2ContactEdge* ce = c->_body->GetContactList(); ce; ce = ce->next) {
        b2Contact* k = ce->contact;
        if (!k->IsTouching()) continue;
        b2Fixture* other = nullptr;
        if (ColliderOf(k->GetFixtureA()) == c)
          other = k->GetFixtureB();
        else if (ColliderOf(k->GetFixtureB()) == c)
          other = k->GetFixtureA();
        Collider2D* oc = ColliderOf(other);
        if (!oc) continue;
        b2Body* body = other->GetBody();
        if (body->GetType() != b2_dynamicBody) continue;
        if (!LayerInMask(oc->gameObject().layer(), e._colliderMask)) continue;
        // Each effector pushes a body at most once per step, however many fixtures or colliders
        // touch; two different effectors both push it.
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        body->ApplyForceToCenter(force, true);
        if (linear != 1.0f) body->SetLinearVelocity(linear * body->GetLinearVelocity());
        if (angular != 1.0f) body->SetAngularVelocity(angular * body->GetAngularVelocity());
      }
    }
  }
}

void PhysicsWorld::SweepKinematicSensors() {
  for (SensorOverlap& o : _sensorOverlaps) o.seen = false;
  std::vector<b2Fixture*> found;
  // Only entries from before this sweep are searched for a match; new pairs are appended after
  // them, already marked as seen.
  const size_t known = _sensorOverlaps.size();
  for (Rigidbody2D* rb : _bodies) {
    b2Body* b = rb->_body;
    if (!b || b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      found.clear();
      SensorSweep sweep(*f, _settings, found);
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
      _world->QueryAABB(&sweep, box);
      for (b2Fixture* g : found) {
        auto it = std::find_if(_sensorOverlaps.begin(), _sensorOverlaps.begin() + static_cast<long>(known),
                               [f, g](const SensorOverlap& o) { return o.a == f && o.b == g; });
        if (it != _sensorOverlaps.begin() + static_cast<long>(known)) {
          it->seen = true;
        } else {
          _sensorOverlaps.push_back({f, g, true});
          _contacts.Begin(*f, *g);
        }
      }
    }
  }
  // Pairs not seen again have separated. End is called before the erase because it needs the
  // stored fixtures, and the index stays put because the next entry moves into the gap.
  for (size_t i = 0; i < _sensorOverlaps.size();) {
    if (_sensorOverlaps[i].seen) {
      ++i;
      continue;
    }
    _contacts.End(*_sensorOverlaps[i].a, *_sensorOverlaps[i].b);
    _sensorOverlaps.erase(_sensorOverlaps.begin() + static_cast<long>(i));
  }
}

// Has to run while the fixtures still exist, since both ColliderOf and the End call go through
// them.
void PhysicsWorld::EndSensorOverlaps(const Collider2D& c) {
  for (size_t i = 0; i < _sensorOverlaps.size();) {
    const SensorOverlap& o = _sensorOverlaps[i];
    if (ColliderOf(o.a) == &c || ColliderOf(o.b) == &c) {
      _contacts.End(*o.a, *o.b);
      _sensorOverlaps.erase(_sensorOverlaps.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

bool PhysicsWorld::SensorOverlapping(const Collider2D& a, const Collider2D& b) const {
  for (const SensorOverlap& o : _sensorOverlaps) {
    const Collider2D* x = ColliderOf(o.a);
    const Collider2D* y = ColliderOf(o.b);
    if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
  }
  return false;
}

// A collider is passed once per overlapping fixture pair, so it can come up more than once. `fn`
// must not add or remove sensor overlaps, as that would invalidate the loop.
void PhysicsWorld::ForEachSensorOverlap(const Collider2D& c, const std::function<void(Collider2D&)>& fn) const {
  for (const SensorOverlap& o : _sensorOverlaps) {
    Collider2D* x = ColliderOf(o.a);
    Collider2D* y = ColliderOf(o.b);
    if (x == &c && y)
      fn(*y);
    else if (y == &c && x)
      fn(*x);
  }
}

void PhysicsWorld::BeginMoves(float dt) {
  _moves.clear();
  for (Rigidbody2D* rb : _bodies) {
    if (!rb->_hasMove && !rb->_hasMoveRotation) continue;
    b2Body* b = rb->_body;
    if (b && b->GetType() != b2_staticBody) {
      // The body's own velocity is put aside, then replaced by the one that covers the distance in
      // a single step: a target 0.1 away with dt 0.02 gives 5 units per second. The remainder
      // picks the shorter turn, so going from 3.0 to -3.0 rad turns by about +0.28, not -6.
      _moves.push_back({rb, FromB2(b->GetLinearVelocity()), b->GetAngularVelocity()});
      if (rb->_hasMove) b->SetLinearVelocity((1.0f / dt) * (ToB2(rb->_moveTarget) - b->GetPosition()));
      if (rb->_hasMoveRotation)
        b->SetAngularVelocity(std::remainder(rb->_moveAngle - b->GetAngle(), 2.0f * Mathf::PI) / dt);
      b->SetAwake(true);
    }
    // Cleared even when there is no body or it is static, so a move request never carries over to
    // a later step.
    rb->_hasMove = false;
    rb->_hasMoveRotation = false;
  }
}

void PhysicsWorld::EndMoves() {
  for (const SavedVelocity& s : _moves) {
    if (!s.body->_body) continue;
    // Puts back the velocity from before the move, so the body does not coast on after reaching
    // its target. Velocity changes made by the solver during the step are discarded for these
    // bodies.
    s.body->_body->SetLinearVelocity(ToB2(s.velocity));
    s.body->_body->SetAngularVelocity(s.angular);
  }
  _moves.clear();
}

void PhysicsWorld::WriteBack() {
  _moved.clear();
  bool nested = false;
  for (Rigidbody2D* rb : _bodies) {
    b2Body* b = rb->_body;
    if (!b || b->GetType() == b2_staticBody) continue;
    const Pose2D now{FromB2(b->GetPosition()), b->GetAngle()};
    // Exact comparison: sleeping and resting bodies drop out here, and their transforms are left
    // untouched.
    if (now == rb->_bodyPose) continue;
    _moved.push_back(rb);
    nested = nested || rb->gameObject().parent() != nullptr;
  }
  // A parent's write moves its children, so parents go first; each child then gets its own pose.
  if (nested) {
    std::stable_sort(_moved.begin(), _moved.end(),
                     [](Rigidbody2D* a, Rigidbody2D* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
  }
  for (Rigidbody2D* rb : _moved) WriteTransform(*rb);
}

void PhysicsWorld::WriteTransform(Rigidbody2D& rb) {
  b2Body* b = rb._body;
  Transform& t = rb.transform();
  const Vector2 p = FromB2(b->GetPosition());
  const float angle = b->GetAngle();
  const Vector3 was = t.position();
  // Only x and y come from physics; z is kept.
  if (was.x != p.x || was.y != p.y) t.SetPosition({p.x, p.y, was.z});
  const Quaternion q = t.rotation();
  // Only the missing turn about z is added on top of the current rotation, so any tilt out of the
  // plane survives. A body at 3.5 rad and a transform at about -2.783 differ by a full turn, which
  // the remainder reduces to nearly 0, so nothing is written.
  const float turn = std::remainder(angle - PlanarAngle(q), 2.0f * Mathf::PI);
  if (std::fabs(turn) > 1e-7f) t.SetRotation(Normalized(Quaternion::AxisAngle({0, 0, 1}, turn * Mathf::Rad2Deg) * q));
  // Recording the written state stops the next SyncBody from taking this write for a move made by
  // code and teleporting the body.
  rb._bodyPose = {p, angle};
  rb._synced = PoseOf(t);
  rb._chainSig = ChainSignature(rb.gameObject());
}

void PhysicsWorld::WakeAround(b2Body* body) {
  // After a static body is teleported, its contact list still holds the neighbours from the old
  // place, while the box queries find those at the new one. Both groups need waking.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  WakeQuery wake;
  const b2Transform& xf = body->GetTransform();
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, xf, 0);
    _world->QueryAABB(&wake, box);
  }
}
