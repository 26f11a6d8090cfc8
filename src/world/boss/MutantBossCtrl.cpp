/*
 * Runs the boss as a state machine: Update measures the signed horizontal distance to the hero and
 * hands it to the handler of the current state, and a state picked there acts from the next frame.
 * Bites and leaps outlast a frame, so `_hasAtk` holds their handlers back until the animation's
 * Complete or the tween's landing clears it. Damage to the hero comes from the bite event and the
 * landing, not from the handlers. Dead is final: the delayed callbacks test for it before they
 * act.
 */
#include "world/boss/MutantBossCtrl.h"

#include <algorithm>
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
#include "render/ParticleSystem.h"
#include "render/ShapeRenderer.h"
#include "world/enemies/EnemyContact.h"
#include "world/goals/CollectAssetBoss.h"

REGISTER_COMPONENT(MutantBossCtrl);

namespace {
int Roll() { return Random::Range(0, 100); }
}  // namespace

void MutantBossCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_player", _player);
  v.Field("_skeleton", _skeleton);
  v.Field("_redHP", _redHP);
  v.Field("_fxJump", _fxJump);
  v.Field("_fxStunt", _fxStunt);
  v.Field("_collect", _collect);
  v.Field("eventName", eventName);
}

void MutantBossCtrl::Start() {
  _timeAction = Random::Range(1.5f, 3.0f);
  _timeMove = Random::Range(3.0f, 7.0f);
  _timeAtk = Random::Range(1.0f, 3.0f);
  _timeStunt = Random::Range(3.0f, 7.0f);
  SetState(State::Idle);
  _countHp = kHp;
  if (!_player) _player.Reset(GameObject::FindWithTag(Const::TAG_PLAYER));
  SkeletonAnimation* skeleton = _skeleton.get();
  if (::AnimationState* state = skeleton ? skeleton->animationState() : nullptr) {
    Handle<MutantBossCtrl> self(this);
    AnimationStateListener listener;
    // The listener hears the events of every animation on this state, so HandleEvent filters them
    // by name. It holds a handle instead of `this`, because an event may come when the boss is
    // gone.
    listener.event = [self](TrackEntry& entry, const AnimationEvent& e) {
      if (MutantBossCtrl* boss = self.get()) boss->HandleEvent(entry, e);
    };
    state->AddListener(std::move(listener), lifeToken());
  }
}

void MutantBossCtrl::Show(const std::string& animation) {
  SkeletonAnimation* skeleton = _skeleton.get();
  if (!skeleton || !skeleton->animationState()) return;
  TrackEntry* current = skeleton->animationState()->GetCurrent(0);
  // The handlers call this every frame; without the test the loop would restart each time and stay
  // on its first frame.
  if (current && current->animationName() == animation) return;
  skeleton->SetAnimation(animation, true);
}

void MutantBossCtrl::FaceHero(float x) {
  // A hero at exactly the same x counts as being on the left. Only the skeleton's transform is
  // turned, so the walk takes its sign from `_directMove`.
  _directMove = {x > 0.0f ? 1.0f : -1.0f, 0.0f};
  if (SkeletonAnimation* skeleton = _skeleton.get()) {
    skeleton->transform().SetLocalEulerAngles({0.0f, _directMove.x > 0.0f ? 0.0f : 180.0f, 0.0f});
  }
}

void MutantBossCtrl::Update() {
  if (_myState == State::Dead) return;
  GameObject* hero = Hero();
  // Without a hero the distance is 1000, which is beyond kReach, so no bite starts.
  const float x = hero ? hero->transform().position().x - transform().position().x : 1000.0f;
  switch (_myState) {
    case State::Idle: UpdateIdle(); break;
    case State::Move: UpdateMove(x); break;
    case State::Attack: UpdateAttack(x); break;
    case State::Skill: UpdateSkill(x); break;
    case State::Stunt: UpdateStunt(); break;
    case State::None:
    case State::Dead: break;
  }
}

void MutantBossCtrl::UpdateIdle() {
  Show("idle");
  _countAction += Time::deltaTime();
  if (_countAction < _timeAction) return;
  _countAction = 0.0f;
  _timeAction = Random::Range(1.5f, 3.0f);
  const int r = Roll();
  // One roll serves both tests: 0..19 idles again, 20..69 walks and 70..99 stuns, so 20, 50 and 30
  // percent.
  SetState(r < 20 ? State::Idle : r < 70 ? State::Move : State::Stunt);
}

void MutantBossCtrl::UpdateMove(float x) {
  FaceHero(x);
  // The walk time isn't cleared when an attack interrupts the walk, so the next walk goes on from
  // the time already spent.
  _countMove += Time::deltaTime();
  if (_countMove >= _timeMove) {
    _countMove = 0.0f;
    _timeMove = Random::Range(3.0f, 7.0f);
    SetState(Roll() < 50 ? State::Idle : State::Skill);
  }
  if (std::fabs(x) < kReach) {
    SetState(State::Attack);
    return;
  }
  const float d = kSpeed * Time::deltaTime();
  transform().Translate({_directMove.x * d, 0.0f, 0.0f});
  Show("run");
}

void MutantBossCtrl::UpdateAttack(float x) {
  if (_hasAtk) return;
  _countAtk += Time::deltaTime();
  FaceHero(x);
  if (_countAtk < _timeAtk) {
    Show("idle");
    return;
  }
  _countAtk = 0.0f;
  _timeAtk = Random::Range(1.0f, 3.0f);
  if (std::fabs(x) >= kReach) {
    const int r = Roll();
    SetState(r < 30 ? State::Idle : r < 70 ? State::Move : State::Skill);
    return;
  }
  // Set before the animation starts and cleared by its Complete. In between, the handler returns
  // at once, so the boss neither turns nor starts a second bite.
  _hasAtk = true;
  SkeletonAnimation* skeleton = _skeleton.get();
  TrackEntry* bite = skeleton ? skeleton->SetAnimation("attack", false) : nullptr;
  if (!bite) {
    // With no animation there is no Complete to clear the flag, so it is cleared here and the next
    // try waits for a new bite period.
    _hasAtk = false;
    return;
  }
  Handle<MutantBossCtrl> self(this);
  bite->Complete = [self](TrackEntry&) {
    MutantBossCtrl* boss = self.get();
    // A bite cut short by death leaves the death alone.
    if (!boss || boss->_myState == State::Dead) return;
    boss->_hasAtk = false;
    // On a roll of 30 or more the state stays Attack, and the next bite follows once the timer has
    // run again.
    if (Roll() < 30) boss->SetState(State::Stunt);
  };
}

void MutantBossCtrl::UpdateSkill(float x) {
  if (_hasAtk) return;
  _hasAtk = true;
  if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation("skill", false);
  EnemyContact::PlayEffect("Boss_Leap");
  StartCoroutine(IELeapDust());
  GameObject* hero = Hero();
  const float heroX = hero ? hero->transform().position().x : transform().position().x;
  // Lands on the side the boss came from: with the boss at 5 and the hero at 2, x is -3 and it
  // lands at 3. The spot is fixed now, so a hero that runs on is not followed.
  const float landX = heroX + (x < 0.0f ? 1.0f : -1.0f);
  _leap.Kill();
  _leap = Tween::MoveX(transform(), landX, kLeapSeconds).SetLink(*this).OnComplete([this, x] { OnLeapLanded(x); });
}

Routine MutantBossCtrl::IELeapDust() {
  co_await WaitForSeconds(kLeapDustAfter);
  // The boss may have died during the wait while its object still plays "die", so the state is
  // tested again.
  if (_myState == State::Dead) co_return;
  if (ParticleSystem* fx = _fxJump.get()) fx->Play();
}

void MutantBossCtrl::OnLeapLanded(float xAtStart) {
  if (_myState == State::Dead) return;
  _hasAtk = false;
  EnemyContact::PlayEffect("Boss_Land");
  const int r = Roll();
  // The next state is chosen before the damage tests, since their early returns must not leave the
  // boss in Skill.
  SetState(r < 30 ? State::Idle : r < 50 ? State::Move : State::Stunt);
  GameObject* hero = Hero();
  if (!hero || std::fabs(xAtStart) >= kReach) return;
  if (std::fabs(hero->transform().position().y - transform().position().y) >= kLeapHeight) return;
  if (IAttack* hit = IAttack::Of(*hero)) hit->OnBeHit(kLeapDamage, {1.0f, 0.0f});
}

void MutantBossCtrl::UpdateStunt() {
  Show("stun");
  ParticleSystem* fx = _fxStunt.get();
  // Started only when not already playing, as this runs every frame of the stun; Stop comes with
  // the change of state.
  if (fx && !fx->isPlaying()) fx->Play();
  _countStunt += Time::deltaTime();
  if (_countStunt < _timeStunt) return;
  _countStunt = 0.0f;
  _timeStunt = Random::Range(2.0f, 5.0f);
  SetState(Roll() < 50 ? State::Idle : State::Move);
  if (fx) fx->Stop();
}

void MutantBossCtrl::HandleEvent(TrackEntry& /*entry*/, const AnimationEvent& e) {
  if (e.name() != eventName || _myState == State::Dead) return;
  GameObject* hero = Hero();
  if (!hero) return;
  EnemyContact::PlayEffect("Boss_Bite");
  // Reach is measured again at the event, so a hero that stepped away since the animation began
  // hears the bite but takes no damage.
  if (std::fabs(hero->transform().position().x - transform().position().x) >= kReach) return;
  if (IAttack* hit = IAttack::Of(*hero)) hit->OnBeHit(1, {1.0f, 0.0f});
}

void MutantBossCtrl::OnBeHit(int /*dame*/, Vector2 /*direct*/) {
  if (_myState == State::Dead) return;
  --_countHp;
  if (ShapeRenderer* bar = _redHP.get()) {
    const float w = kBarWidth * std::clamp(static_cast<float>(_countHp) / static_cast<float>(kHp), 0.0f, 1.0f);
    bar->SetSize({w, kBarHeight});
    // Anchored at its left end: the fill shrinks towards it.
    bar->SetOffset({(w - kBarWidth) * 0.5f, 0.0f});
  }
  if (_countHp > 0) return;
  // Dead is set before anything is stopped or replaced, so a bite or landing callback that still
  // arrives finds it and leaves "die" playing.
  SetState(State::Dead);
  _leap.Kill();
  if (ParticleSystem* fx = _fxStunt.get()) fx->Stop();
  EnemyContact::PlayDeadSound();
  SkeletonAnimation* skeleton = _skeleton.get();
  TrackEntry* die = skeleton ? skeleton->SetAnimation("die", false) : nullptr;
  if (!die) {
    // Without a "die" track nothing would call back, so the reward and the removal happen at once.
    OnDieComplete();
    return;
  }
  Handle<MutantBossCtrl> self(this);
  die->Complete = [self](TrackEntry&) {
    if (MutantBossCtrl* boss = self.get()) boss->OnDieComplete();
  };
}

void MutantBossCtrl::OnDieComplete() {
  if (_rewardShown) return;
  _rewardShown = true;
  const Vector3 p = transform().position();
  if (CollectAssetBoss* reward = _collect.get()) reward->OnShowAsset({p.x, p.y});
  GameObject::Destroy(&gameObject());
}
