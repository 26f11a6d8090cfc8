/*
 * Gathers fixture contacts into collider pairs and later sends the net changes to components.
 * Begin and End feed Touch, which finds the pair, adjusts its count, records contact data and
 * queues its key. Deliver compares each queued pair with what was last reported and passes exits
 * and enters to Dispatch, which calls SendTo once per side. Callbacks run only inside Deliver, so
 * Touch can be used while Box2D is stepping.
 */
#include "physics/ContactTracker.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/PhysicsWorld.h"

namespace {
// The first id fills the high half, so sorted keys order by a and then by b: (2, 9) comes before
// (3, 1).
uint64_t Key(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

Vector2 VelocityOf(const b2Fixture* f) {
  const b2Vec2 v = f->GetBody()->GetLinearVelocity();
  return {v.x, v.y};
}
}  // namespace

ContactTracker::Pair* ContactTracker::Lookup(const b2Fixture& fa, const b2Fixture& fb, bool create, bool& swapped) {
  Collider2D* a = PhysicsWorld::ColliderOf(&fa);
  Collider2D* b = PhysicsWorld::ColliderOf(&fb);
  if (!a || !b || a == b) return nullptr;
  // Ids 7 and 3 are stored as a = 3, b = 7, so either fixture order finds the same pair. The flag
  // tells Touch to swap its fixtures too.
  swapped = a->contactId() > b->contactId();
  if (swapped) std::swap(a, b);
  const uint64_t key = Key(a->contactId(), b->contactId());
  auto it = _pairs.find(key);
  if (it == _pairs.end()) {
    // An end for an unknown pair is ignored instead of creating an entry.
    if (!create) return nullptr;
    it = _pairs.emplace(key, Pair{}).first;
    it->second.a = Handle<Collider2D>(a);
    it->second.b = Handle<Collider2D>(b);
  }
  return &it->second;
}

void ContactTracker::MarkDirty(uint64_t key, Pair& p) {
  if (p.dirty) return;
  p.dirty = true;
  _dirty.push_back(key);
}

void ContactTracker::Touch(const b2Fixture& f1, const b2Fixture& f2, b2Contact* contact, bool begin) {
  bool swapped = false;
  Pair* p = Lookup(f1, f2, begin, swapped);
  if (!p) return;
  const b2Fixture& fa = swapped ? f2 : f1;
  const b2Fixture& fb = swapped ? f1 : f2;
  if (begin) {
    // Only the contact that starts the touching records data; further fixture contacts just raise
    // the count.
    if (p->touching == 0) {
      p->trigger = fa.IsSensor() || fb.IsSensor();
      p->relativeVelocity = VelocityOf(&fb) - VelocityOf(&fa);
      p->pointCount = 0;
      p->normal = {};
      if (!p->trigger && contact) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from its fixture A to B, so it is negated when the pair is stored
        // the other way round.
        const float sign = swapped ? -1.0f : 1.0f;
        p->normal = {wm.normal.x * sign, wm.normal.y * sign};
        p->pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < p->pointCount; ++i) {
          p->points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
          p->separations[static_cast<size_t>(i)] = wm.separations[i];
        }
      }
    }
    ++p->touching;
  } else {
    if (p->touching > 0) --p->touching;
    // The last contact has ended: keep the velocity for the exit callback.
    if (p->touching == 0) p->relativeVelocity = VelocityOf(&fb) - VelocityOf(&fa);
  }
  Collider2D* a = p->a.get();
  Collider2D* b = p->b.get();
  if (a && b) MarkDirty(Key(a->contactId(), b->contactId()), *p);
}

void ContactTracker::Begin(b2Contact& contact) {
  Touch(*contact.GetFixtureA(), *contact.GetFixtureB(), &contact, true);
}

void ContactTracker::End(b2Contact& contact) { Touch(*contact.GetFixtureA(), *contact.GetFixtureB(), &contact, false); }

void ContactTracker::Begin(const b2Fixture& a, const b2Fixture& b) { Touch(a, b, nullptr, true); }

void ContactTracker::End(const b2Fixture& a, const b2Fixture& b) { Touch(a, b, nullptr, false); }

void ContactTracker::Clear() {
  _pairs.clear();
  _dirty.clear();
}

void ContactTracker::Deliver() {
  // A callback that calls this again returns here; the outer loop picks up its changes.
  if (_delivering) return;
  _delivering = true;
  std::vector<Event> exits;
  std::vector<Event> enters;
  for (int round = 0; round < kMaxRounds && !_dirty.empty(); ++round) {
    std::vector<uint64_t> batch;
    // Swapping leaves _dirty empty to collect what the callbacks cause, for the next round.
    batch.swap(_dirty);
    std::sort(batch.begin(), batch.end());
    exits.clear();
    enters.clear();
    for (uint64_t key : batch) {
      auto it = _pairs.find(key);
      if (it == _pairs.end()) continue;
      Pair& p = it->second;
      p.dirty = false;
      const bool touching = p.touching > 0;
      if (touching && !p.reported) {
        p.reported = true;
        // The event copies the pair, because callbacks may change or erase the entry before it is
        // sent.
        enters.push_back({p, true});
      } else if (!touching && p.reported) {
        p.reported = false;
        exits.push_back({p, false});
      }
      // This also drops a pair that began and ended between deliveries, without sending an event.
      if (!touching && !p.reported) _pairs.erase(it);
    }
    for (const Event& e : exits) Dispatch(e);
    for (const Event& e : enters) Dispatch(e);
  }
  _delivering = false;
}

void ContactTracker::Dispatch(const Event& e) {
  SendTo(e.data.a, e.data.b, e, true);
  SendTo(e.data.b, e.data.a, e, false);
}

void ContactTracker::SendTo(const Handle<Collider2D>& self, const Handle<Collider2D>& other, const Event& e,
                            bool selfIsA) {
  if (!self || !other) return;
  const Handle<GameObject> object(&self->gameObject());
  // The stored normal runs from a to b: (0, 1) reaches b unchanged and a as (0, -1), so it points
  // towards the receiver.
  const Vector2 sign = selfIsA ? Vector2{-1.0f, -1.0f} : Vector2{1.0f, 1.0f};
  for (size_t i = 0;; ++i) {
    // Each callback may change anything: look everything up again.
    GameObject* g = object.get();
    Collider2D* mine = self.get();
    Collider2D* theirs = other.get();
    if (!g || !mine || !theirs || !g->live() || !g->activeInHierarchy()) return;
    // The size is read again each time, since a callback may add or remove components.
    if (i >= g->components().size()) return;
    Component* c = g->components()[i].get();
    if (e.data.trigger) {
      if (e.enter) {
        c->OnTriggerEnter2D(*theirs);
      } else {
        c->OnTriggerExit2D(*theirs);
      }
      continue;
    }
    Collision2D col;
    col.collider = theirs;
    col.otherCollider = mine;
    col.rigidbody = theirs->attachedRigidbody();
    col.otherRigidbody = mine->attachedRigidbody();
    col.gameObject = &theirs->gameObject();
    col.transform = &theirs->transform();
    // Stored from a to b: the receiver's view flips for a.
    col.relativeVelocity = {e.data.relativeVelocity.x * -sign.x, e.data.relativeVelocity.y * -sign.y};
    if (e.enter) {
      col.normal = {e.data.normal.x * sign.x, e.data.normal.y * sign.y};
      col.contactCount = e.data.pointCount;
      for (int k = 0; k < e.data.pointCount; ++k) {
        const size_t idx = static_cast<size_t>(k);
        col.contacts[idx] = {e.data.points[idx], col.normal, e.data.separations[idx]};
      }
      c->OnCollisionEnter2D(col);
    } else {
      c->OnCollisionExit2D(col);
    }
  }
}
