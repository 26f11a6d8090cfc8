/*
 * Ties a collider's life to a physics world, resolves its material and answers questions about its
 * shapes and contacts. Enabling adds it to the current world; disabling and destruction remove it
 * from the one in _world, and shape changes rebuild it there. The material is looked up on first
 * use and then cached. Shape queries let the world prepare itself before they read the fixtures,
 * while contact queries combine Box2D's contact list with the overlaps the world tracks itself.
 */
#include "physics/Collider2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/PhysicsMaterial2D.h"
#include "physics/PhysicsSettings.h"
#include "physics/PhysicsWorld.h"
#include "physics/PhysicsWorldAccess.h"

Collider2D::~Collider2D() {
  if (_world) PhysicsWorldAccess::RemoveCollider(*_world, *this);
}

void Collider2D::DeclareFields(FieldVisitor& v) {
  v.Field("isTrigger", _isTrigger);
  v.Field("offset", _offset);
  v.Field("material", _materialName);
  v.Field("friction", _friction);
  v.Field("bounciness", _bounciness);
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) PhysicsWorldAccess::AddCollider(*w, *this);
}

void Collider2D::OnDisable() {
  if (_world) PhysicsWorldAccess::RemoveCollider(*_world, *this);
}

// Outside a world there is nothing to rebuild; the new values are used when the shapes are next
// built.
void Collider2D::ShapeChanged() {
  if (_world) PhysicsWorldAccess::RebuildCollider(*_world, *this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  // A new kind of contact: leave the world and come back, so contacts end and begin again.
  if (PhysicsWorld* w = _world) {
    PhysicsWorldAccess::RemoveCollider(*w, *this);
    PhysicsWorldAccess::AddCollider(*w, *this);
  }
}

void Collider2D::SetOffset(Vector2 offset) {
  // The finite test is needed besides the comparison, since NaN never equals the stored offset and
  // would get through.
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || offset == _offset) return;
  _offset = offset;
  ShapeChanged();
}

// Fills the cached material once. A material name takes precedence over inline friction and
// bounciness, and with neither given _material stays null, which means the defaults.
void Collider2D::ResolveMaterial() const {
  if (_materialResolved) return;
  if (!_materialName.empty()) {
    PhysicsWorld* w = _world ? _world : PhysicsWorld::Current();
    if (!w) return;  // resolved once a world exists
    // Set before the lookup, so an unknown name warns once and is not searched for again.
    _materialResolved = true;
    _material = w->settings().FindMaterial(_materialName);
    if (!_material) {
      Log::Warning(std::string(TypeName()) + " on '" + gameObject().path() + "': unknown physics material '" +
                   _materialName + "'; using friction 0.4, bounciness 0");
    }
    return;
  }
  _materialResolved = true;
  if (_friction >= 0.0f || _bounciness >= 0.0f) {
    // A negative value means not given and takes its default: friction -1 with bounciness 0.5
    // gives 0.4 and 0.5.
    _material = std::make_shared<PhysicsMaterial2D>(
        "", _friction >= 0.0f ? _friction : PhysicsMaterial2D::kDefaultFriction,
        _bounciness >= 0.0f ? _bounciness : PhysicsMaterial2D::kDefaultBounciness);
  }
}

PhysicsMaterial2D* Collider2D::sharedMaterial() const {
  ResolveMaterial();
  return _material.get();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  // Also set for a null material, so that the defaults apply and the inline values are not
  // consulted again.
  _materialResolved = true;
  _materialName = _material ? _material->name() : "";
  ShapeChanged();
}

float Collider2D::friction() const {
  const PhysicsMaterial2D* m = sharedMaterial();
  return m ? m->friction() : PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
  const PhysicsMaterial2D* m = sharedMaterial();
  return m ? m->bounciness() : PhysicsMaterial2D::kDefaultBounciness;
}

Bounds2D Collider2D::bounds() const {
  if (_world) _world->PrepareQuery();
  if (!_body || _fixtures.empty()) {
    const Vector3 p = transform().position();
    return {{p.x, p.y}, {}};
  }
  b2AABB box;
  // A b2AABB has no empty value to start from, so the first fixture's box seeds the union.
  bool first = true;
  const b2Transform& xf = _body->GetTransform();
  for (const b2Fixture* f : _fixtures) {
    b2AABB part;
    f->GetShape()->ComputeAABB(&part, xf, 0);
    if (first) {
      box = part;
      first = false;
    } else {
      box.Combine(part);
    }
  }
  const b2Vec2 c = box.GetCenter();
  const b2Vec2 e = box.GetExtents();
  // Box2D extents are half sizes: x from 1 to 4 gives centre 2.5, extent 1.5 and size 3.
  return {{c.x, c.y}, {2.0f * e.x, 2.0f * e.y}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (_world) _world->PrepareQuery();
  const b2Vec2 p(point.x, point.y);
  for (const b2Fixture* f : _fixtures) {
    if (f->TestPoint(p)) return true;
  }
  return false;
}

namespace {
// The collider on the other side of a contact of `self`, or null when the contact is not its.
const Collider2D* OtherSide(const b2Contact* k, const Collider2D* self) {
  const Collider2D* a = PhysicsWorld::ColliderOf(k->GetFixtureA());
  const Collider2D* b = PhysicsWorld::ColliderOf(k->GetFixtureB());
  if (a == self) return b;
  if (b == self) return a;
  return nullptr;
}
}  // namespace

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!_body) return false;
  for (const b2ContactEdge* ce = _body->GetContactList(); ce; ce = ce->next) {
    // The list belongs to the body, which may carry other colliders, and it includes pairs whose
    // bounding boxes merely overlap. Hence both tests.
    if (ce->contact->IsTouching() && OtherSide(ce->contact, this) == &other) return true;
  }
  // Pairs without a dynamic body have no Box2D contact, so the world's own overlaps are checked as
  // well.
  return _world && _world->SensorOverlapping(*this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  for (const Collider2D* o : GetTouching()) {
    if (LayerInMask(o->gameObject().layer(), layerMask)) return true;
  }
  return false;
}

std::vector<Collider2D*> Collider2D::GetTouching() const {
  std::vector<Collider2D*> out;
  if (!_body) return out;
  // Two colliders can share several fixture contacts, so each one found is added only once.
  auto add = [&out](Collider2D* o) {
    if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  };
  for (const b2ContactEdge* ce = _body->GetContactList(); ce; ce = ce->next) {
    if (ce->contact->IsTouching()) add(const_cast<Collider2D*>(OtherSide(ce->contact, this)));
  }
  if (_world) _world->ForEachSensorOverlap(*this, [&add](Collider2D& o) { add(&o); });
  return out;
}
