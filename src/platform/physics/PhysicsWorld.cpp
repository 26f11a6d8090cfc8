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

using Box2DConversions::FromB2;
using Box2DConversions::ToB2;

namespace {
constexpr size_t kNoIndex = static_cast<size_t>(-1);
// Relative change of a collider's placement on its body below which it is not rebuilt.
constexpr float kShapeTolerance = 1e-5f;

uint64_t Mix(uint64_t h) {
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  h ^= h >> 31;
  return h;
}

// Changes whenever the object or one of its parents moves, or the parent chain changes.
// Compared only for equality, so it never orders anything.
uint64_t ChainSignature(const GameObject& g) {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const GameObject* o = &g; o; o = o->parent()) {
    h = Mix(h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o)));
    h = Mix(h ^ o->transform().version());
  }
  return h;
}

bool Finite(const Pose2D& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle);
}

bool Finite(const Affine2& a) { return a.IsFinite(); }

// The angle equal to `target` modulo a full turn that lies nearest `current` (body angles are
// unbounded; transform angles are not).
float NearestAngle(float current, float target) { return current + std::remainder(target - current, 2.0f * Mathf::PI); }

size_t Depth(const GameObject& g) {
  size_t d = 0;
  for (const GameObject* o = g.parent(); o; o = o->parent()) ++d;
  return d;
}

Quaternion Normalized(Quaternion q) {
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n < 1e-12f) return Quaternion::identity();
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

void WarnBadPose(const GameObject& g) {
  Log::Warning("physics: '" + g.path() +
               "' has a position, rotation or scale that is not a finite number; its body stays put");
}

Joint2D* JointOf(const b2Joint* j) {
  return j ? reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(j)->GetUserData().pointer) : nullptr;
}

// Fixtures of non-dynamic bodies that a kinematic body's fixture overlaps as a trigger pair.
class SensorSweep final : public b2QueryCallback {
 public:
  SensorSweep(b2Fixture& mine, const PhysicsSettings& settings, std::vector<b2Fixture*>& out)
      : _mine(mine), _settings(settings), _out(out) {}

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

struct WakeQuery final : b2QueryCallback {
  bool ReportFixture(b2Fixture* f) override {
    f->GetBody()->SetAwake(true);
    return true;
  }
};
}  // namespace

template <class T>
void PhysicsWorld::Register(std::vector<T*>& list, T& item) {
  item._worldIndex = list.size();
  list.push_back(&item);
}

template <class T>
void PhysicsWorld::Unregister(std::vector<T*>& list, T& item) {
  const size_t i = item._worldIndex;
  if (i < list.size() && list[i] == &item) {
    list[i] = list.back();
    list[i]->_worldIndex = i;
    list.pop_back();
  }
  item._worldIndex = kNoIndex;
}

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : _settings(std::move(settings)) {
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
  for (Scene* s : {e->scenes().activeScene(), e->scenes().persistentScene()}) {
    if (!s) continue;
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
  }
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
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
  return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

bool PhysicsWorld::IsMarked(const Collider2D& c, uint32_t mark) { return c._queryMark == mark; }

void PhysicsWorld::Mark(Collider2D& c, uint32_t mark) { c._queryMark = mark; }

void PhysicsWorld::SetGravity(Vector2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
  _settings.gravity = g;
  _world->SetGravity(ToB2(g));
  for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (_settings.LayersCollide(a, b) == collide) return;
  _settings.SetLayersCollide(a, b, collide);
  for (Collider2D* c : _colliders) {
    const int l = c->gameObject().layer();
    if (l == a || l == b) Refilter(*c);
  }
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f)) return;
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
  FlushColliders();
  for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
  for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
  FlushColliders();
}

void PhysicsWorld::Teleport(b2Body* body, const Pose2D& pose) {
  body->SetTransform(ToB2(pose.position), NearestAngle(body->GetAngle(), pose.angle));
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
  rb._chainSig = sig;
  const Pose2D pose = PoseOf(g.transform());
  if (!Finite(pose)) {
    WarnBadPose(g);
    return;
  }
  if (pose == rb._synced) return;
  rb._synced = pose;
  Teleport(rb._body, pose);
  rb._bodyPose = {FromB2(rb._body->GetPosition()), rb._body->GetAngle()};
}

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
  if (c._pending) return;
  const GameObject& g = c.gameObject();
  const uint64_t sig = ChainSignature(g);
  if (sig != c._chainSig) {
    c._chainSig = sig;
    Rigidbody2D* rb = FindAttachedBody(g);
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
    if (!relative.Near(c._builtRelative, kShapeTolerance)) {
      DestroyFixtures(c, false);
      CreateFixtures(c, relative);
    }
  }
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
    const float linear = 1.0f / (1.0f + dt * std::max(0.0f, e._drag));
    const float angular = 1.0f / (1.0f + dt * std::max(0.0f, e._angularDrag));
    pushed.clear();
    for (auto& comp : e.gameObject().components()) {
      auto* c = dynamic_cast<Collider2D*>(comp.get());
      if (!c || !c->_body) continue;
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
  for (size_t i = 0; i < _sensorOverlaps.size();) {
    if (_sensorOverlaps[i].seen) {
      ++i;
      continue;
    }
    _contacts.End(*_sensorOverlaps[i].a, *_sensorOverlaps[i].b);
    _sensorOverlaps.erase(_sensorOverlaps.begin() + static_cast<long>(i));
  }
}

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
      _moves.push_back({rb, FromB2(b->GetLinearVelocity()), b->GetAngularVelocity()});
      if (rb->_hasMove) b->SetLinearVelocity((1.0f / dt) * (ToB2(rb->_moveTarget) - b->GetPosition()));
      if (rb->_hasMoveRotation)
        b->SetAngularVelocity(std::remainder(rb->_moveAngle - b->GetAngle(), 2.0f * Mathf::PI) / dt);
      b->SetAwake(true);
    }
    rb->_hasMove = false;
    rb->_hasMoveRotation = false;
  }
}

void PhysicsWorld::EndMoves() {
  for (const SavedVelocity& s : _moves) {
    if (!s.body->_body) continue;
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
  if (was.x != p.x || was.y != p.y) t.SetPosition({p.x, p.y, was.z});
  const Quaternion q = t.rotation();
  const float turn = std::remainder(angle - PlanarAngle(q), 2.0f * Mathf::PI);
  if (std::fabs(turn) > 1e-7f) t.SetRotation(Normalized(Quaternion::AxisAngle({0, 0, 1}, turn * Mathf::Rad2Deg) * q));
  rb._bodyPose = {p, angle};
  rb._synced = PoseOf(t);
  rb._chainSig = ChainSignature(rb.gameObject());
}

void PhysicsWorld::WakeAround(b2Body* body) {
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  WakeQuery wake;
  const b2Transform& xf = body->GetTransform();
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, xf, 0);
    _world->QueryAABB(&wake, box);
  }
}

// ---- bodies ----

Rigidbody2D* PhysicsWorld::FindAttachedBody(const GameObject& g) const {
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
    rb._velocity = FromB2(b->GetLinearVelocity());
    rb._angularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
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
    std::vector<b2Joint*> joints;
    for (b2JointEdge* je = b->GetJointList(); je; je = je->next) joints.push_back(je->joint);
    for (b2Joint* bj : joints) {
      if (Joint2D* j = JointOf(bj)) {
        ReleaseJoint(*j);
        if (j->_world == this) MarkPending(*j);
      } else {
        _world->DestroyJoint(bj);
      }
    }
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
    _world->DestroyBody(b);
  }
  auto it = _bodyByObject.find(&rb.gameObject());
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
    originInertia += md.I;
  }
  b2MassData out;
  out.mass = rb._mass;
  float centerInertia = 0.0f;
  if (shapeMass > 0.0f) {
    center *= 1.0f / shapeMass;
    centerInertia = (originInertia - shapeMass * b2Dot(center, center)) * (rb._mass / shapeMass);
  } else {
    center.SetZero();
  }
  if (rb._inertia > 0.0f) centerInertia = rb._inertia;
  out.center = center;
  const float offsetInertia = rb._mass * b2Dot(center, center);
  // Box2D subtracts the offset again and requires a positive result; keep float headroom.
  if (centerInertia > 0.0f) centerInertia = std::max(centerInertia, offsetInertia * 1e-4f);
  out.I = centerInertia > 0.0f ? centerInertia + offsetInertia : 0.0f;
  b->SetMassData(&out);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
  b2Body* b = rb._body;
  if (!b) return;
  // SetType drops the body's contacts; a teleport in place makes Box2D look for them again at the
  // start of the next step, so contacts that still hold are not reported as ending.
  b->SetTransform(b->GetPosition(), b->GetAngle());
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
  auto it = std::find(c->_fixtures.begin(), c->_fixtures.end(), f);
  if (it != c->_fixtures.end()) c->_fixtures.erase(it);
}

// ---- joints ----

void PhysicsWorld::AddJoint(Joint2D& j) {
  if (j._world) return;
  j._world = this;
  Register(_joints, j);
  MarkPending(j);
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
  if (j._world != this) return;
  ReleaseJoint(j);
  if (j._pending) {
    j._pending = false;
    auto it = std::find(_pendingJoints.begin(), _pendingJoints.end(), &j);
    if (it != _pendingJoints.end()) _pendingJoints.erase(it);
  }
  Unregister(_joints, j);
  j._world = nullptr;
}

void PhysicsWorld::RebuildJoint(Joint2D& j) {
  if (j._world != this) return;
  ReleaseJoint(j);
  MarkPending(j);
}

void PhysicsWorld::MarkPending(Joint2D& j) {
  if (j._pending) return;
  j._pending = true;
  _pendingJoints.push_back(&j);
}

void PhysicsWorld::FlushJoints() {
  if (_pendingJoints.empty()) return;
  std::vector<Joint2D*> list;
  list.swap(_pendingJoints);
  for (Joint2D* j : list) {
    if (!j->_pending) continue;
    j->_pending = false;
    CreateJoint(*j);
  }
}

void PhysicsWorld::CreateJoint(Joint2D& j) {
  if (j._joint) return;
  Rigidbody2D* own = j.attachedRigidbody();
  Rigidbody2D* other = j.connectedBody();
  if (!own && !j._warnedNoBody) {
    j._warnedNoBody = true;
    Log::Warning(std::string(j.TypeName()) + " on '" + j.gameObject().path() +
                 "' needs a Rigidbody2D on the same object; it does nothing until one is added");
  }
  // Waits (not pending) until AddBody brings the missing body into the world.
  if (!own || own->_world != this || !own->_body) return;
  if (other && (other->_world != this || !other->_body)) return;
  if (other == own) {
    Log::Warning(std::string(j.TypeName()) + " on '" + j.gameObject().path() +
                 "' is connected to its own body; ignored");
    return;
  }
  const Affine2 ownWorld = Affine2::FromTransform(own->transform());
  const Vector2 worldAnchor = ownWorld.Apply(j._anchor);
  const Vector2 ownLocal = own->_synced.Local(ownWorld).Apply(j._anchor);
  Vector2 otherLocal;
  if (other) {
    const Affine2 otherWorld = Affine2::FromTransform(other->transform());
    if (j._autoConfigureConnectedAnchor) {
      if (otherWorld.Invertible()) j._connectedAnchor = otherWorld.Inverse().Apply(worldAnchor);
    }
    otherLocal = other->_synced.Local(otherWorld).Apply(j._connectedAnchor);
  } else {
    if (j._autoConfigureConnectedAnchor) j._connectedAnchor = worldAnchor;
    otherLocal = j._connectedAnchor;  // the ground body sits at the origin
  }
  b2Body* otherBody = other ? other->_body : _ground;
  b2Joint* bj = j.Create(*_world, own->_body, otherBody, ownLocal, otherLocal);
  if (!bj) return;
  bj->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  j._joint = bj;
  own->_body->SetAwake(true);
  otherBody->SetAwake(true);
}

void PhysicsWorld::ReleaseJoint(Joint2D& j) {
  if (!j._joint) return;
  b2Joint* bj = j._joint;
  j._joint = nullptr;
  bj->GetUserData().pointer = 0;
  bj->GetBodyA()->SetAwake(true);
  bj->GetBodyB()->SetAwake(true);
  _world->DestroyJoint(bj);
}

void PhysicsWorld::OnJointDestroyed(b2Joint* bj) {
  Joint2D* j = JointOf(bj);
  if (!j) return;
  j->_joint = nullptr;
  if (j->_world == this) MarkPending(*j);
}

// ---- area effectors ----

void PhysicsWorld::AddEffector(AreaEffector2D& e) {
  if (e._world) return;
  e._world = this;
  Register(_effectors, e);
}

void PhysicsWorld::RemoveEffector(AreaEffector2D& e) {
  if (e._world != this) return;
  Unregister(_effectors, e);
  e._world = nullptr;
}
