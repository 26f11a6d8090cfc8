#pragma once
#include <string>

#include "anim/Tween.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "world/base/IAttack.h"

class CollectAssetBoss;
class ParticleSystem;
class ShapeRenderer;
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;

// The mutant boss: 20 hit points, each sword hit takes one. It idles, walks at the hero, bites
// it when it is within 1.5 horizontally, leaps at it and stands stunned now and then; every
// choice is a random integer r of 0..99 and each timer's period is drawn anew when it runs out
// (idle 1.5..3 s, walk 3..7 s, bite 1..3 s, stun 3..7 s the first time, 2..5 s later).
//
//   Idle   timer out: Idle (r < 20), Move (r < 70), else Stunt.
//   Move   faces the hero and walks at it at 2 a second ("run"); timer out: Idle (r < 50) or
//          Skill; then, in the same frame, a hero within 1.5 makes it Attack.
//   Attack faces the hero; "idle" until the bite timer runs out; then with the hero within
//          1.5 it plays "attack" once (its event `eventName` bites a hero within 1.5 with
//          OnBeHit(1, (1, 0))), after which r < 30 stuns it; out of reach: Idle (r < 30),
//          Move (r < 70) or Skill.
//   Skill  the leap: "skill" once, dust after 1 s, its x moves to 1 short of the hero in
//          1.3 s; on landing: Idle (r < 30), Move (r < 50) or Stunt, and a hero that was within
//          1.5 when the leap began and now stands within 1 of its height takes OnBeHit(10, (1, 0)).
//   Stunt  "stun" with stars; timer out: Idle (r < 50) or Move.
//
// Sounds: "Boss_Bite" at each bite event, "Boss_Leap" when a leap begins, "Boss_Land" when it
// lands (clips of assets/sounds/, through the sound manager).
//
// The 20th hit kills it: "die" once and "Enemy_Dead"; when "die" completes the reward is shown
// at its position and the boss is removed. The death sequence runs exactly once: a leap or a
// bite under way when it dies ends there (the leap's move stops, its landing neither changes
// the state nor hurts), so nothing replaces "die". Hits after death do nothing. The health bar
// `_redHP` is 1.25 × (hit points / 20) wide and 0.133 high, shrinking towards its left end.
//
// Scene fields: "_player" (the hero; the "Player"-tagged object when not set), "_skeleton",
// "_redHP", "_fxJump", "_fxStunt", "_collect" (the reward), "eventName".
class MutantBossCtrl : public Component, public IAttack {
  COMPONENT(MutantBossCtrl)

 public:
  enum class State { None = 0, Idle = 1, Move = 2, Attack = 3, Skill = 4, Stunt = 5, Dead = 6 };

  static constexpr int kHp = 20;
  static constexpr float kReach = 1.5f;
  static constexpr float kSpeed = 2.0f;
  static constexpr float kLeapSeconds = 1.3f;
  static constexpr float kLeapDustAfter = 1.0f;
  static constexpr float kLeapHeight = 1.0f;  // a hero this much above or below is missed
  static constexpr int kLeapDamage = 10;
  static constexpr float kBarWidth = 1.25f;
  static constexpr float kBarHeight = 0.133f;

  // The hit contract: one hit point per call, whatever the damage.
  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}
  void HandleEvent(TrackEntry& entry, const AnimationEvent& e);

  State MyState() const { return _myState; }
  // Sets the state as the frame update's choices do (scene wiring and tests); ignored once dead.
  void SetMyState(State s) {
    if (_myState != State::Dead && s != State::Dead) _myState = s;
  }
  int hp() const { return _countHp; }
  bool attacking() const { return _hasAtk; }
  float stunPeriod() const { return _timeStunt; }
  float walkPeriod() const { return _timeMove; }
  float walkTime() const { return _countMove; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetState(State s) { _myState = s; }
  void Show(const std::string& animation);
  void FaceHero(float x);
  void UpdateIdle();
  void UpdateMove(float x);
  void UpdateAttack(float x);
  void UpdateSkill(float x);
  void UpdateStunt();
  void OnLeapLanded(float xAtStart);
  void OnDieComplete();
  Routine IELeapDust();
  GameObject* Hero() const { return _player.get(); }

  // Scene fields.
  Handle<GameObject> _player;
  Handle<SkeletonAnimation> _skeleton;
  Handle<ShapeRenderer> _redHP;
  Handle<ParticleSystem> _fxJump;
  Handle<ParticleSystem> _fxStunt;
  Handle<CollectAssetBoss> _collect;
  std::string eventName = "bite";

  int _countHp = kHp;
  Vector2 _directMove{1.0f, 0.0f};
  State _myState = State::None;
  float _countAction = 0.0f, _timeAction = 0.0f;
  float _countMove = 0.0f, _timeMove = 0.0f;
  float _countAtk = 0.0f, _timeAtk = 0.0f;
  float _countStunt = 0.0f, _timeStunt = 0.0f;
  bool _hasAtk = false;
  bool _rewardShown = false;
  Tween _leap;
};
