#pragma once
#include <string>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "physics/ContactCounter.h"
#include "world/base/IAttack.h"

class SkeletonAnimation;
struct Collision2D;

// The cow: wanders at 1 unit per second along its skeleton's right direction for a random 3
// to 7 s, stands for 2 to 5 s the first time and 2 to 4 s afterwards, and so on. Every physics
// step that a collider on layer 8 or 15 lies at `_checkWall` it turns round (its skeleton's
// rotation about the vertical axis flips between 0 and 180). A body contact with "Player"
// works as the spider's: level kills the hero, from above or below the hero bounces and the
// cow dies. A hit kills it: it pops up (300), loses its box collider, plays `animDead`, hides
// `_trapBox`, plays "Enemy_Dead" and is removed 5 s later. Hits on a dead cow do nothing.
//
// Scene fields: "_checkWall", "_skeleton", "_trapBox", "animWalk", "animAttack", "animIdle",
// "animDead".
class CowCtrl : public Component, public IAttack {
  COMPONENT(CowCtrl)

 public:
  static constexpr float kSpeed = 1.0f;
  static constexpr float kMinWalk = 3.0f, kMaxWalk = 7.0f;
  static constexpr float kMinFirstIdle = 2.0f, kMaxFirstIdle = 5.0f;
  static constexpr float kMinIdle = 2.0f, kMaxIdle = 4.0f;

  void OnBeHit(int dame, Vector2 direct) override;
  void OnHeadHit() override {}
  void OnLegHit() override {}

  bool walking() const { return _hasMove; }
  bool dead() const { return _hasStop; }
  float idlePeriod() const { return _timeFree; }
  float walkPeriod() const { return _timeMove; }
  Vector2 direction() const { return _direct; }

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Show(const std::string& animation);
  Vector2 SkeletonRight() const;

  Handle<GameObject> _checkWall;
  Handle<SkeletonAnimation> _skeleton;
  Handle<GameObject> _trapBox;
  std::string animWalk = "walk";
  std::string animAttack = "attack";
  std::string animIdle = "idle";
  std::string animDead = "dead";

  Vector2 _direct;
  float _countFree = 0.0f, _timeFree = 0.0f;
  float _countMove = 0.0f, _timeMove = 0.0f;
  bool _hasMove = false;
  bool _hasStop = false;
  ContactCounter _touching;
};
