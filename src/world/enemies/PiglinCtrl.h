#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Animator;

// The piglin: chases the hero its checker zone sees and clubs it. Every frame with a hero it
// turns to world rotation (0, 0, 0) when it stands right of the hero, else (0, 180, 0) (its
// figure faces its own left); farther than 1 horizontally it walks along its own left axis at
// 3 per second with the animator's "move" on and "attack" off, within 1 it stands with "attack"
// on. Without a hero both are off. The club animation's event calls OnAttack: the hero is let
// go (the chase stops until the checker sees it enter again) and knocked down with its plain
// OnBeHit(), with the sound "Piglin_Club". The piglin never dies.
//
// Scene fields: "_myAnim" (its Animator; its own when not set).
// Scene operations: "OnAttack" (the club event), "OnRemovePlayer".
class PiglinCtrl : public Component {
  COMPONENT(PiglinCtrl)

 public:
  static constexpr float kSpeed = 3.0f;
  static constexpr float kReach = 1.0f;
  static constexpr const char* kMove = "move";
  static constexpr const char* kAttack = "attack";

  void OnSetPlayer(GameObject* player) { _player.Reset(player); }
  void OnRemovePlayer() { _player.Reset(); }
  void OnAttack();

  GameObject* player() const { return _player.get(); }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetFlags(bool move, bool attack);

  Handle<Animator> _myAnim;
  Handle<GameObject> _player;
};
