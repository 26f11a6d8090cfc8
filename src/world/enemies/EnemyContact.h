#pragma once
#include "core/GameObject.h"
#include "core/Vector2.h"

// What the spider and the cow share: finding the hero behind one of its colliders, the unit
// vector of a strike and the bounce of a hero that stomped one of them.
namespace EnemyContact {

// The object that owns `obj`'s body (the hero for one of its sensors), or `obj` itself.
GameObject& BodyOwner(GameObject& obj);

// The unit vector from `from` to `to` in the plane; zero when closer than 0.00001.
Vector2 Direction(Vector2 from, Vector2 to);

// The hero is struck: OnBeHit(1, direction from the striker) on its hit contract, if it has one.
void Strike(GameObject& striker, GameObject& hero);

// The hero bounces off: velocity zero, then an upward force.
void Bounce(GameObject& hero, float force);

}  // namespace EnemyContact

namespace EnemyContact {
// SoundType::Enemy_Dead through the sound manager, when there is one.
void PlayDeadSound();
// An effect clip by name through the sound manager, when there is one.
void PlayEffect(const char* clip);
}  // namespace EnemyContact
