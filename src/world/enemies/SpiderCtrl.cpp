/*
 * Drives the spider from two loops that share state. FixedUpdate looks around the probe point and
 * records walls and the hero; Update reads the result and patrols, chases or waits to bite.
 * SetMyState is the gate to the animations, and a bite holds Update back through `_atkDone` until
 * its animation completes. The damage is dealt in between, when the skeleton raises the event
 * named `eventName`. OnBeHit moves to Dead, a state that SetMyState never leaves.
 */
#include "world/enemies/SpiderCtrl.h"

#include <cmath>

#include "anim/AnimationState.h"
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
#include "render/ShapeRenderer.h"
#include "world/enemies/EnemyContact.h"

REGISTER_COMPONENT(SpiderCtrl);

void SpiderCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_pointWallCheck", _pointWallCheck);
  v.Field("_speedMove", _speedMove);
  v.Field("_redHP", _redHP);
  v.Field("_orangeHP", _orangeHP);
  v.Field("_totalHP", _totalHP);
  v.Field("_timeShowHp", _timeShowHp);
  v.Field("eventName", eventName);
  v.Field("animWalk", animWalk);
  v.Field("animAttack", animAttack);
  v.Field("animIdle", animIdle);
  v.Field("animDead", animDead);
  v.Field("animRun", animRun);
  v.Field("animHit", animHit);
}

void SpiderCtrl::Start() {
  SetMoveDirect(Direct::Right);
  _timeAtk = Random::Range(kMinBitePeriod, kMaxBitePeriod);
  SetMyState(State::Move);
  _myRigid.Reset(gameObject().GetComponent<Rigidbody2D>());
  _atkDone = true;
  SkeletonAnimation* skeleton = _skeleton.get();
  if (::AnimationState* state = skeleton ? skeleton->animationState() : nullptr) {
    // The listener captures a handle instead of `this`, so an event that arrives after the spider
    // is gone finds null and does nothing.
    Handle<SpiderCtrl> self(this);
    AnimationStateListener listener;
    listener.event = [self](TrackEntry& entry, const AnimationEvent& e) {
      if (SpiderCtrl* spider = self.get()) spider->HandleEvent(entry, e);
    };
    state->AddListener(std::move(listener), lifeToken());
  }
  _countHP = _totalHP;
}

void SpiderCtrl::SetMoveDirect(Direct value) {
  // Direction, movement vector and skeleton rotation change together below, so set the direction
  // through this method and not through `_direct`.
  if (value == _direct) return;
  _direct = value;
  SkeletonAnimation* skeleton = _skeleton.get();
  switch (value) {
    case Direct::Right:
      _directMove = {1.0f, 0.0f};
      if (skeleton) skeleton->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      break;
    case Direct::Left:
      _directMove = {-1.0f, 0.0f};
      if (skeleton) skeleton->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      break;
    case Direct::None: _directMove = Vector2::zero(); break;
  }
  _hasMoveRight = value == Direct::Right;
}

void SpiderCtrl::SetWallAhead(bool value) {
  // Acts only when the reading changes: the spider turns once on meeting a wall, however many
  // steps the probe stays in it, and needs a clear reading before it can turn again.
  if (value == _wallAhead) return;
  _wallAhead = value;
  if (value) SetMoveDirect(_direct == Direct::Left ? Direct::Right : Direct::Left);
}

void SpiderCtrl::SetMyState(State value) {
  // Update asks for the same state frame after frame; returning here keeps the running loop from
  // starting over. Nothing follows Dead, so a late Complete callback cannot revive the spider.
  if (value == _state || _state == State::Dead) return;
  _state = value;
  SkeletonAnimation* skeleton = _skeleton.get();
  // Without a body to animate, a bite or a flinch ends at once.
  if (!skeleton) return;
  Handle<SpiderCtrl> self(this);
  switch (value) {
    case State::Move: skeleton->SetAnimation(animWalk, true); break;
    case State::Attack:
      // While this is false Update neither moves the spider nor picks another state, which lets
      // the bite play to its end.
      _atkDone = false;
      if (TrackEntry* bite = skeleton->SetAnimation(animAttack, false)) {
        bite->Complete = [self](TrackEntry&) {
          if (SpiderCtrl* spider = self.get()) {
            spider->SetMyState(State::Idle);
            spider->_atkDone = true;
          }
        };
      } else {
        // With no track entry no Complete will come, so the hold is released here; otherwise the
        // spider would stand still for good.
        _atkDone = true;
      }
      break;
    case State::Idle: skeleton->SetAnimation(animIdle, true); break;
    case State::Run: skeleton->SetAnimation(animRun, true); break;
    case State::BeHit:
      if (TrackEntry* hit = skeleton->SetAnimation(animHit, false)) {
        hit->Complete = [self](TrackEntry&) {
          if (SpiderCtrl* spider = self.get()) spider->SetMyState(State::Idle);
        };
      }
      break;
    case State::Dead: skeleton->SetAnimation(animDead, false); break;
    case State::None: break;
  }
}

void SpiderCtrl::FixedUpdate() {
  if (_state == State::Dead) return;
  GameObject* probe = _pointWallCheck.get();
  if (!probe) return;
  const Vector3 p3 = probe->transform().position();
  const Vector2 p{p3.x, p3.y};
  SetWallAhead(Physics2D::OverlapCircle(p, kProbeRadius, Layers::kEnemyWallMask) != nullptr);
  // The sight circle is centred on the probe, like the wall check, and not on the spider's own
  // position.
  Collider2D* hero = Physics2D::OverlapCircle(p, kSightRadius, Layers::kPlayerMask);
  _playerNear = hero != nullptr;
  // A sensor of the hero stands for the hero itself.
  _playerTransform.Reset(hero ? &EnemyContact::BodyOwner(hero->gameObject()) : nullptr);
}

void SpiderCtrl::Update() {
  if (_state == State::Dead) return;
  const float dt = Time::deltaTime();
  if (_timeShowHp >= 0.0f) {
    // From 0.01 a frame of 0.02 s gives -0.01: the bar is hidden in that frame and the block is
    // skipped from the next one on.
    _timeShowHp -= dt;
    if (_timeShowHp <= 0.0f) {
      if (ShapeRenderer* red = _redHP.get()) {
        if (GameObject* bar = red->gameObject().parent()) bar->SetActive(false);
      }
    }
  }
  // The health bar timer above runs on during a bite or a flinch; only movement and decisions
  // wait.
  if (_state == State::BeHit || !_atkDone) return;
  GameObject* hero = _playerTransform.get();
  if (_playerNear && hero) {
    const float dx = transform().position().x - hero->transform().position().x;
    // A spider at x 5 and a hero at x 3 give dx 2, so it faces left. While the hero is seen this
    // overrides a turn made by SetWallAhead.
    SetMoveDirect(dx > 0.0f ? Direct::Left : Direct::Right);
    // Reach is measured horizontally only; the height of the hero plays no part.
    if (std::fabs(dx) <= kBiteReach) {
      // The wait grows only while the hero is within reach and is not reset when the hero steps
      // away, so on return only the rest of it remains.
      _countAtk += dt;
      if (_countAtk >= _timeAtk) {
        _countAtk = 0.0f;
        _timeAtk = Random::Range(kMinBitePeriod, kMaxBitePeriod);
        SetMyState(State::Attack);
      } else {
        SetMyState(State::Idle);
      }
      return;
    }
    Move(_speedMove * kChaseFactor);
    SetMyState(State::Run);
    return;
  }
  // With no hero in sight the spider patrols at plain speed, and its turns come from SetWallAhead.
  Move(_speedMove);
  SetMyState(State::Run);
}

void SpiderCtrl::Move(float speed) {
  const float d = speed * Time::deltaTime();
  transform().Translate({_directMove.x * d, _directMove.y * d, 0.0f});
}

void SpiderCtrl::HandleEvent(TrackEntry& /*entry*/, const AnimationEvent& e) {
  // A skeleton can raise several events; only the configured one deals the blow.
  if (e.name() != eventName) return;
  // The hero is looked up at the moment of the bite: one who has left the sight circle by the last
  // physics step is missed, while one still inside it is struck even beyond `kBiteReach`.
  GameObject* hero = _playerTransform.get();
  if (!hero) return;
  EnemyContact::PlayEffect("Spider_Bite");
  EnemyContact::Strike(gameObject(), *hero);
}

void SpiderCtrl::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(Const::TAG_PLAYER)) return;
  // The hero's body and heels begin one contact.
  if (!_touching.Enter(*other) || _state == State::Dead) return;
  const float dy = transform().position().y - other->transform().position().y;
  // Roughly level means the hero ran into the spider and is struck; a larger height difference,
  // above or below, kills the spider instead.
  if (std::fabs(dy) < kSideContact) {
    EnemyContact::Strike(gameObject(), *other);
    return;
  }
  EnemyContact::Bounce(*other, kBounceForce);
  const Vector3 a = other->transform().position();
  const Vector3 b = transform().position();
  // The direction runs from the hero to the spider, the reverse of the one in Strike.
  OnBeHit(1, EnemyContact::Direction({a.x, a.y}, {b.x, b.y}));
}

void SpiderCtrl::OnCollisionExit2D(const Collision2D& collision) {
  // Runs for a dead spider too, so that the counts match those made in OnCollisionEnter2D.
  if (collision.gameObject) _touching.Exit(*collision.gameObject);
}

void SpiderCtrl::OnBeHit(int /*dame*/, Vector2 /*direct*/) {
  if (_state == State::Dead) return;
  // Any hit is deadly, whatever `dame` says. Going to Dead first stops both update methods and
  // makes further hits return above.
  SetMyState(State::Dead);
  if (Rigidbody2D* body = _myRigid.get()) {
    // Without drag the upward pop is not damped.
    body->SetDrag(0.0f);
    body->AddForce({0.0f, kDeathPop});
  }
  if (BoxCollider2D* box = gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  // Removal is delayed, so the death animation has time to show and the child can still be reached
  // below.
  GameObject::Destroy(&gameObject(), kRemoveAfter);
  EnemyContact::PlayDeadSound();
  // Index 2 is the third child: reordering the spider's children in the scene changes which one is
  // hidden.
  if (GameObject* third = gameObject().GetChild(2)) third->SetActive(false);
}
