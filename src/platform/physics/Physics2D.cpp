/*
 * Answers overlap and ray queries against the current world and passes settings to it, or to a
 * static fallback when there is none. Each overlap helper builds a shape and its bounding box and
 * hands them to Overlap, which prepares the world, takes a fresh mark and lets OverlapQuery
 * collect colliders. Rays go through Cast, which first looks for colliders at the origin with a
 * point query and then runs RayQuery. The public functions choose the limit: one result for the
 * single forms, SIZE_MAX for the lists.
 */
#include "physics/Physics2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "core/GameObject.h"
#include "core/Mathf.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsSettings.h"
#include "physics/PhysicsWorld.h"

namespace {
// Used when there is no world, so settings still read back what was set.
PhysicsSettings& Fallback() {
  // Lives until the program ends, so Settings can return a reference to it.
  static PhysicsSettings s;
  return s;
}

const PhysicsSettings& Settings() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->settings() : Fallback();
}

// The test a collider must pass before its shape counts. A mask of ~(1 << 2) turns away layer 2
// and lets the other layers through.
struct Filter {
  int mask = ~0;
  bool triggers = true;
  bool Accept(const Collider2D& c) const {
    return LayerInMask(c.gameObject().layer(), mask) && (triggers || !c.isTrigger());
  }
};

// Colliders whose shapes overlap a query shape.
class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape* shape, const b2Transform& xf, Filter filter, uint32_t mark, size_t limit,
               std::vector<Collider2D*>& out)
      : _shape(shape), _xf(xf), _filter(filter), _mark(mark), _limit(limit), _out(out) {}

  // Box2D calls this for each fixture whose tree box overlaps the query box; true goes on and
  // false stops the search. A collider can own several fixtures, so it is marked only after a real
  // hit: a miss on one fixture leaves the others to be tested, and a hit hides them.
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = PhysicsWorld::ColliderOf(f);
    if (!c || PhysicsWorld::IsMarked(*c, _mark) || !_filter.Accept(*c)) return true;
    // The bounding boxes only suggest candidates; this is the exact test, with both shapes placed
    // by their own transforms.
    const bool hit = _shape ? b2TestOverlap(_shape, 0, f->GetShape(), 0, _xf, f->GetBody()->GetTransform())
                            : f->TestPoint(_xf.p);
    if (!hit) return true;
    PhysicsWorld::Mark(*c, _mark);
    _out.push_back(c);
    // The limit is checked after adding, so a limit of 0 would still yield one collider; Overlap
    // returns early for that case.
    return _out.size() < _limit;
  }

 private:
  const b2Shape* _shape;  // null: a point query at _xf.p
  b2Transform _xf;
  Filter _filter;
  uint32_t _mark;
  size_t _limit;
  std::vector<Collider2D*>& _out;
};

Filter MakeFilter(int layerMask, const PhysicsWorld& w) { return {layerMask, w.settings().queriesHitTriggers}; }

std::vector<Collider2D*> Overlap(const b2Shape* shape, const b2Transform& xf, const b2AABB& box, int layerMask,
                                 size_t limit) {
  std::vector<Collider2D*> out;
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w || limit == 0) return out;
  w->PrepareQuery();
  // A new mark for each query keeps marks left by an earlier one from hiding colliders.
  // PrepareQuery has to come before the search.
  OverlapQuery q(shape, xf, MakeFilter(layerMask, *w), w->NextQueryMark(), limit, out);
  w->box2d().QueryAABB(&q, box);
  return out;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The small box only gathers candidates from the tree: for x = 2 it spans 1.9999 to 2.0001. The
// hit test itself uses the exact point, carried as the position of xf with a null shape.
std::vector<Collider2D*> PointQuery(Vector2 p, int layerMask, size_t limit) {
  if (!Finite(p)) return {};
  b2Transform xf;
  xf.Set(b2Vec2(p.x, p.y), 0.0f);
  b2AABB box;
  box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
  box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
  return Overlap(nullptr, xf, box, layerMask, limit);
}

std::vector<Collider2D*> CircleQuery(Vector2 c, float r, int layerMask, size_t limit) {
  if (!Finite(c) || !std::isfinite(r)) return {};
  // A radius of zero or less becomes a point query, which no longer finds edge shapes, since they
  // contain no points.
  if (r <= 0.0f) return PointQuery(c, layerMask, limit);
  b2CircleShape circle;
  circle.m_radius = r;
  b2Transform xf;
  xf.Set(b2Vec2(c.x, c.y), 0.0f);
  b2AABB box;
  // The circle sits at its local origin and xf moves it to c, so centre (2, 1) with radius 0.5
  // gives a box from (1.5, 0.5) to (2.5, 1.5).
  circle.ComputeAABB(&box, xf, 0);
  return Overlap(&circle, xf, box, layerMask, limit);
}

std::vector<Collider2D*> BoxQuery(Vector2 c, Vector2 size, float angle, int layerMask, size_t limit) {
  if (!Finite(c) || !Finite(size) || !std::isfinite(angle)) return {};
  // SetAsBox takes half extents, and the sign of a size is dropped: (-4, 2) becomes 2 and 1.
  const float hx = std::fabs(size.x) * 0.5f;
  const float hy = std::fabs(size.y) * 0.5f;
  // A Box2D polygon needs some area, so a box thinner than 0.0002 either way is tested as the
  // point at its centre, however long its other side is.
  if (hx < 1e-4f || hy < 1e-4f) return PointQuery(c, layerMask, limit);
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2Transform xf;
  xf.Set(b2Vec2(c.x, c.y), angle * Mathf::Deg2Rad);
  b2AABB aabb;
  box.ComputeAABB(&aabb, xf, 0);
  return Overlap(&box, xf, aabb, layerMask, limit);
}

class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(Filter filter, bool all) : _filter(filter), _all(all) {}

  // The return value steers Box2D: -1 skips this fixture, a fraction cuts the ray off there, and 1
  // goes on with the full ray. Fixtures are not reported in order of distance.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = PhysicsWorld::ColliderOf(f);
    if (!c || !_filter.Accept(*c)) return -1.0f;
    Hit h{c, {point.x, point.y}, {normal.x, normal.y}, fraction};
    if (!_all) {
      // Cutting the ray at each hit means a later report cannot be farther away, so the newest
      // simply replaces the old: a hit at 0.6 followed by one at 0.3 leaves 0.3.
      hits.assign(1, h);
      return fraction;
    }
    // A collider with several fixtures can be reported more than once; its nearest hit is kept, so
    // 0.7 and then 0.4 leaves 0.4.
    auto it = std::find_if(hits.begin(), hits.end(), [c](const Hit& x) { return x.collider == c; });
    if (it == hits.end()) {
      hits.push_back(h);
    } else if (fraction < it->fraction) {
      *it = h;
    }
    return 1.0f;
  }

  struct Hit {
    Collider2D* collider;
    Vector2 point;
    Vector2 normal;
    float fraction;
  };
  std::vector<Hit> hits;

 private:
  Filter _filter;
  bool _all;
};

// `fraction` is the part of the ray covered, so 0.25 of a ray 8 long gives a distance of 2.
RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float fraction, float length) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.transform = &c->transform();
  h.point = point;
  h.normal = normal;
  h.fraction = fraction;
  h.distance = fraction * length;
  return h;
}

// Collects hits in two stages: colliders that contain the origin, then those the ray meets on its
// way. With `all` false the result holds at most one hit.
std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool all) {
  std::vector<RaycastHit2D> out;
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w || !Finite(origin) || !Finite(direction) || std::isnan(distance)) return out;
  const Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f) return out;
  // An infinite distance becomes kUnlimitedRayLength, because the end point must be finite; a
  // negative one becomes 0. NaN was turned away above.
  const float length = std::isfinite(distance) ? std::max(0.0f, distance) : Physics2D::kUnlimitedRayLength;
  w->PrepareQuery();
  const Filter filter = MakeFilter(layerMask, *w);
  // A ray that starts inside a collider hits it at once (Box2D alone would not report it).
  std::vector<Collider2D*> inside;
  // This goes through the same layer and trigger filter as the ray. These hits get fraction 0 and
  // a normal pointing back along the ray.
  if (w->settings().queriesStartInColliders) inside = PointQuery(origin, layerMask, all ? SIZE_MAX : 1);
  for (Collider2D* c : inside) out.push_back(MakeHit(c, origin, -dir, 0.0f, length));
  // Nothing can be nearer than fraction 0, so a single ray is finished here.
  if (!all && !out.empty()) return out;
  // Box2D does not accept a ray of zero length; the colliders at the origin have already been
  // found by now.
  if (length <= 0.0f) return out;
  RayQuery q(filter, all);
  const b2Vec2 p1(origin.x, origin.y);
  const b2Vec2 p2(origin.x + dir.x * length, origin.y + dir.y * length);
  w->box2d().RayCast(&q, p1, p2);
  // Box2D reports in tree order, so the hits are sorted by distance. Equal fractions are ordered
  // by contact id, which keeps ties from depending on the tree.
  std::stable_sort(q.hits.begin(), q.hits.end(), [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->contactId() < b.collider->contactId();
  });
  for (const auto& h : q.hits) {
    // The ray can still meet another shape, or the far side of an edge, of a collider already
    // listed at the origin; skipping it keeps each collider to one entry.
    if (std::find(inside.begin(), inside.end(), h.collider) != inside.end()) continue;
    out.push_back(MakeHit(h.collider, h.point, h.normal, h.fraction, length));
  }
  return out;
}

Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }
}  // namespace

Vector2 Physics2D::gravity() { return Settings().gravity; }

void Physics2D::SetGravity(Vector2 g) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->SetGravity(g);
  } else if (Finite(g)) {
    // The fallback is written directly, so non-finite gravity is filtered here and the old value
    // stays.
    Fallback().gravity = g;
  }
}

bool Physics2D::queriesHitTriggers() { return Settings().queriesHitTriggers; }

void Physics2D::SetQueriesHitTriggers(bool on) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->SetQueriesHitTriggers(on);
  } else {
    Fallback().queriesHitTriggers = on;
  }
}

bool Physics2D::queriesStartInColliders() { return Settings().queriesStartInColliders; }

void Physics2D::SetQueriesStartInColliders(bool on) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->SetQueriesStartInColliders(on);
  } else {
    Fallback().queriesStartInColliders = on;
  }
}

bool Physics2D::autoSyncTransforms() { return Settings().autoSyncTransforms; }

void Physics2D::SetAutoSyncTransforms(bool on) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->SetAutoSyncTransforms(on);
  } else {
    Fallback().autoSyncTransforms = on;
  }
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    // The settings store which layers collide, hence the negation.
    w->SetLayersCollide(layerA, layerB, !ignore);
  } else {
    Fallback().SetLayersCollide(layerA, layerB, !ignore);
  }
}

// An out-of-range layer reads as ignored, because LayersCollide returns false for it.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !Settings().LayersCollide(layerA, layerB); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(PointQuery(point, layerMask, 1)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return PointQuery(point, layerMask, SIZE_MAX);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
  return First(CircleQuery(center, radius, layerMask, 1));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  return CircleQuery(center, radius, layerMask, SIZE_MAX);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) {
  // Using the span's size as the limit keeps the copy within `results`. An empty span gives 0, and
  // entries past the returned count are left untouched.
  const std::vector<Collider2D*> found = CircleQuery(center, radius, layerMask, results.size());
  std::copy(found.begin(), found.end(), results.begin());
  return static_cast<int>(found.size());
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
  return First(BoxQuery(center, size, angle, layerMask, 1));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
  return BoxQuery(center, size, angle, layerMask, SIZE_MAX);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}
