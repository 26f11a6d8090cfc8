#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Handle.h"
#include "core/Vector2.h"

class b2Contact;
class b2Fixture;
class Collider2D;

// Turns Box2D's contact begin and end notices into callbacks on components.
//
// Box2D reports per pair of fixtures, and also ends and re-begins contacts when a fixture is
// rebuilt or a body changes type. The tracker counts touching fixture contacts per pair of
// colliders (keyed by their contact ids, which change only when a collider enters the world
// again) and, at delivery, reports only the pairs whose touching state changed since the last
// delivery: a shape rebuilt within one step causes no callbacks, a collider disabled and enabled
// again causes an exit and an enter.
//
// Delivery order is deterministic: exits, then enters, each sorted by the pair's contact ids.
// Each event goes to the lower-id collider's object first, then the other's. Objects not active
// in the hierarchy receive nothing; an event whose collider no longer exists is dropped.
class ContactTracker {
 public:
  // Box2D's contact notices.
  void Begin(b2Contact& contact);
  void End(b2Contact& contact);
  // Trigger overlaps the world finds itself (pairs Box2D never makes: no dynamic body).
  void Begin(const b2Fixture& a, const b2Fixture& b);
  void End(const b2Fixture& a, const b2Fixture& b);
  // Delivers the pending changes. Callbacks may enable, disable, destroy, move or re-parent
  // anything; the changes they cause are delivered in further rounds (a few at most, the rest at
  // the next delivery).
  void Deliver();
  void Clear();
  size_t pairCount() const { return _pairs.size(); }

 private:
  static constexpr int kMaxRounds = 8;

  struct Pair {
    Handle<Collider2D> a;  // the lower contact id
    Handle<Collider2D> b;
    int touching = 0;       // Box2D contacts touching now
    bool reported = false;  // an enter was delivered and no exit since
    bool dirty = false;
    bool trigger = false;
    Vector2 normal;            // from a to b, at the begin
    Vector2 relativeVelocity;  // velocity of b minus a
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    int pointCount = 0;
  };
  struct Event {
    Pair data;
    bool enter = false;
  };

  Pair* Lookup(const b2Fixture& fa, const b2Fixture& fb, bool create, bool& swapped);
  void Touch(const b2Fixture& fa, const b2Fixture& fb, b2Contact* contact, bool begin);
  void MarkDirty(uint64_t key, Pair& p);
  void Dispatch(const Event& e);
  static void SendTo(const Handle<Collider2D>& self, const Handle<Collider2D>& other, const Event& e, bool selfIsA);

  std::unordered_map<uint64_t, Pair> _pairs;
  std::vector<uint64_t> _dirty;
  bool _delivering = false;
};
