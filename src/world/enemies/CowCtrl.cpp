/*
 * Runs the cow as two alternating timers, walk and idle, with `_hasMove` choosing which one Update
 * advances. FixedUpdate may turn the cow at a wall in either phase, and `_direct` is read afresh
 * from the skeleton after each turn so that movement and picture agree. Collisions either strike
 * the hero or end in OnBeHit, which sets `_hasStop`; from then on both update methods return at
 * once.
 */
#include "world/enemies/CowCtrl.h"

#include <cmath>

#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "vocab/Const.h"
#include "vocab/Layers.h"
#include "physics/BoxCollider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "world/enemies/EnemyContact.h"
#include "world/enemies/SpiderCtrl.h"

REGISTER_COMPONENT(CowCtrl);

void CowCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_checkWall", _checkWall);
  v.Field("_skeleton", _skeleton);
  v.Field("_trapBox", _trapBox);
  v.Field("animWalk", animWalk);
  v.Field("animAttack", animAttack);
  v.Field("animIdle", animIdle);
  v.Field("animDead", animDead);
}

// Falls back to the cow's own transform without a skeleton. A skeleton turned by 180 under an
// unturned parent gives (-1, 0).
Vector2 CowCtrl::SkeletonRight() const {
  const SkeletonAnimation* skeleton = _skeleton.get();
  const Vector3 r = skeleton ? skeleton->transform().right() : transform().right();
  return Vector2{r.x, r.y}.normalized();
}

void CowCtrl::Start() {
  _direct = SkeletonRight();
  _timeMove = Random::Range(kMinWalk, kMaxWalk);
  _timeFree = Random::Range(kMinFirstIdle, kMaxFirstIdle);
  _hasMove = true;
}

// Update calls this every frame, so the animation is set only when track 0 plays another one;
// setting it each time would keep restarting the loop at its first frame.
void CowCtrl::Show(const std::string& animation) {
  SkeletonAnimation* skeleton = _skeleton.get();
  if (!skeleton) return;
  TrackEntry* current = skeleton->animationState() ? skeleton->animationState()->GetCurrent(0) : nullptr;
  if (current && current->animationName() == animation) return;
  skeleton->SetAnimation(animation, true);
}

void CowCtrl::Update() {
  if (_hasStop) return;
  const float dt = Time::deltaTime();
  if (_hasMove) {
    _countMove += dt;
    transform().Translate({_direct.x * kSpeed * dt, _direct.y * kSpeed * dt, 0.0f});
    Show(animWalk);
    if (_countMove >= _timeMove) {
      // The walk ends here and the length of the next one is drawn now. Time past the limit is
      // dropped: a count of 5.02 against 5 restarts from 0, not 0.02.
      _hasMove = false;
      _countMove = 0.0f;
      _timeMove = Random::Range(kMinWalk, kMaxWalk);
    }
    return;
  }
  _countFree += dt;
  Show(animIdle);
  if (_countFree >= _timeFree) {
    _countFree = 0.0f;
    _timeFree = Random::Range(kMinIdle, kMaxIdle);
    _hasMove = true;
  }
}

void CowCtrl::FixedUpdate() {
  if (_hasStop) return;
  GameObject* probe = _checkWall.get();
  if (!probe) return;
  const Vector3 p = probe->transform().position();
  if (!Physics2D::OverlapPoint({p.x, p.y}, Layers::kEnemyWallMask)) return;
  // Turns on every step the probe overlaps: it swings round and walks out of the wall.
  Transform& t = _skeleton ? _skeleton->transform() : transform();
  Vector3 e = t.localEulerAngles();
  // An angle near 0 becomes 180 and 180 becomes 0; the tolerance of 1 allows for rounding in the
  // angle read back.
  e.y = std::fabs(e.y) < 1.0f ? 180.0f : 0.0f;
  t.SetLocalEulerAngles(e);
  _direct = SkeletonRight();
}

void CowCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  // Enter comes first in the test so that contacts are counted even on a dead cow and stay paired
  // with the Exit calls.
  if (!_touching.Enter(*other) || _hasStop) return;
  const float dy = transform().position().y - other->transform().position().y;
  // Only the size of the height difference counts, so a hero well below the cow is treated like
  // one well above.
  if (std::fabs(dy) < SpiderCtrl::kSideContact) {
    EnemyContact::Strike(gameObject(), *other);
    return;
  }
  EnemyContact::Bounce(*other, SpiderCtrl::kBounceForce);
  // OnBeHit ignores both arguments, so a zero direction is enough.
  OnBeHit(1, Vector2::zero());
}

void CowCtrl::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.gameObject) _touching.Exit(*collision.gameObject);
}

void CowCtrl::OnBeHit(int /*dame*/, Vector2 /*direct*/) {
  if (_hasStop) return;
  // Set before anything else, so a second hit during the delay before removal cannot repeat the
  // pop, the sound or the Destroy call.
  _hasStop = true;
  if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) body->AddForce({0.0f, SpiderCtrl::kDeathPop});
  if (BoxCollider2D* box = gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(animDead, false);
  if (GameObject* trap = _trapBox.get()) trap->SetActive(false);
  GameObject::Destroy(&gameObject(), SpiderCtrl::kRemoveAfter);
  EnemyContact::PlayDeadSound();
}
