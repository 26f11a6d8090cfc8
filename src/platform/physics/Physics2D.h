#pragma once
#include <limits>
#include <span>
#include <vector>

#include "core/Vector2.h"
#include "physics/RaycastHit2D.h"

class Collider2D;

// Queries and settings of the current physics world. Layer masks have bit n set for layer n.
// Queries test the exact shapes (not just their boxes), see colliders as of the last physics step
// (or SyncTransforms), skip triggers when queriesHitTriggers is off, and return colliders in the
// order Box2D finds them, each collider once. With no world they find nothing.
class Physics2D {
 public:
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  // Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr int kAllLayers = ~0;
  // The length used for a ray of unlimited distance.
  static constexpr float kUnlimitedRayLength = 100000.0f;

  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool on);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  // Moves bodies and static colliders to their transforms now.
  static void SyncTransforms();

  // The collision matrix (changes refilter existing colliders).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // A collider containing the point, or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
  // A collider overlapping the circle, or null.
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kDefaultRaycastLayers);
  // Fills `results` (as many as fit) and returns how many were written.
  static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                   int layerMask = kDefaultRaycastLayers);
  // A box of `size` centred on `center`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                int layerMask = kDefaultRaycastLayers);

  // The nearest hit along `direction` (need not be unit length) within `distance`.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kDefaultRaycastLayers);
  // Every collider hit, nearest first, each once.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int layerMask = kDefaultRaycastLayers);
};
