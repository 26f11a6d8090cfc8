#pragma once
#include <array>

#include "core/Vector2.h"

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a solid contact, in world units.
struct ContactPoint2D {
  Vector2 point;
  // Unit normal pointing from the other collider towards the receiving one (up when the receiver
  // lands on top of the other).
  Vector2 normal;
  // Negative when the shapes overlap.
  float separation = 0.0f;
};

// What a collision callback receives. It describes the other side from the receiver's point of
// view, following the usual engine convention: `collider` is the OTHER collider, `otherCollider`
// the receiver's own. Pointers are valid during the callback only; keep Handles, not pointers.
struct Collision2D {
  Collider2D* collider = nullptr;         // the other object's collider (never null)
  Collider2D* otherCollider = nullptr;    // the receiving object's collider (never null)
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a static collider
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body; null for a static collider
  GameObject* gameObject = nullptr;       // the other object
  Transform* transform = nullptr;         // the other object's transform
  // Velocity of the other body minus the receiver's at the moment the contact began (or ended).
  Vector2 relativeVelocity;
  // The first contact's normal (see ContactPoint2D); zero for an exit.
  Vector2 normal;
  // Contact points when the contact began; none for an exit.
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;

  const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i < 0 ? 0 : (i > 1 ? 1 : i))]; }
};
