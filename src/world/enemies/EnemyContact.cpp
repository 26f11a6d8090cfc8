/*
 * Holds the stateless helpers that turn a contact into a blow, a bounce or a sound; each does
 * nothing when the component or manager it needs is absent.
 */
#include "world/enemies/EnemyContact.h"

#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "world/base/IAttack.h"

namespace EnemyContact {

GameObject& BodyOwner(GameObject& obj) {
  if (Rigidbody2D* body = obj.GetComponentInParent<Rigidbody2D>()) return body->gameObject();
  return obj;
}

Vector2 Direction(Vector2 from, Vector2 to) {
  Vector2 d = to - from;
  // Normalizing a vector this short would divide by almost zero.
  if (d.magnitude() < 0.00001f) return Vector2::zero();
  return d.normalized();
}

void Strike(GameObject& striker, GameObject& hero) {
  IAttack* hit = IAttack::Of(hero);
  if (!hit) return;
  const Vector3 a = striker.transform().position();
  const Vector3 b = hero.transform().position();
  // A striker at (0, 0) and a hero at (3, 4) give the direction (0.6, 0.8).
  hit->OnBeHit(1, Direction({a.x, a.y}, {b.x, b.y}));
}

void Bounce(GameObject& hero, float force) {
  Rigidbody2D* body = hero.GetComponent<Rigidbody2D>();
  if (!body) return;
  // Clearing the fall speed first makes the bounce equally strong after a short or a long fall.
  body->SetVelocity(Vector2::zero());
  body->AddForce(Vector2{0.0f, force});
}

}  // namespace EnemyContact

#include "vocab/SoundType.h"
#include "meta/SoundManager.h"

void EnemyContact::PlayDeadSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(SoundType::Enemy_Dead);
}

void EnemyContact::PlayEffect(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlayEffect(clip);
}
